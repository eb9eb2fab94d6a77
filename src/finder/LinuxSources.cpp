#include "finder/LinuxSources.h"

#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"
#include "finder/LauncherYaml.h"
#include "finder/LutrisGames.h"
#include "finder/PrefixSearch.h"
#include "finder/SteamLibraries.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace zarn {

namespace {

// Bottles' data folder below the home folder, native and Flatpak: its bottles folder holds one
// bottle (a prefix) per folder, and its data.yml may name another folder of bottles that the
// player chose ("custom_bottles_path").
const QStringList kBottlesDataFolders = {
    QStringLiteral(".local/share/bottles"),
    QStringLiteral(".var/app/com.usebottles.bottles/data/bottles"),
};
// Bottles' own data file is a few lines; a larger file is not one.
constexpr qint64 kMaxBottlesDataFileSize = 1024 * 1024;
// Steam's own folder; Debian's package installs it into debian-installation and links ~/.steam/steam
// to it, a link that may be missing; the snap keeps it in the snap's home.
const QStringList kSteamFolders = {
    QStringLiteral(".local/share/Steam"),
    QStringLiteral(".steam/steam"),
    QStringLiteral(".steam/debian-installation"),
    QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"),
    QStringLiteral("snap/steam/common/.local/share/Steam"),
};
// PortProton's folder, whose data/prefixes holds one prefix per folder: in the home's data folder
// (its installer today), in ~/PortWINE (older releases), and in its Flatpak's data folder.
const QStringList kPortProtonFolders = {
    QStringLiteral(".local/share/PortWINE/PortProton"),
    QStringLiteral("PortWINE/PortProton"),
    QStringLiteral(".var/app/ru.linux_gaming.PortProton/data/PortWINE/PortProton"),
};
// Heroic's configuration folder, native and Flatpak: GamesConfig/<game>.json holds each game's
// settings, its Wine prefix among them.
const QStringList kHeroicFolders = {
    QStringLiteral(".config/heroic"),
    QStringLiteral(".var/app/com.heroicgameslauncher.hgl/config/heroic"),
};
// A settings file of one game is small; a larger file is not one.
constexpr qint64 kMaxHeroicFileSize = 1024 * 1024;

// Every subfolder of each of the folders, searched as a prefix.
void searchPrefixFolders(GameSearch &search, const QStringList &folders, GameSource source)
{
    for (const QString &folder : folders) {
        for (const QFileInfo &prefix : subfolders(folder)) {
            if (search.mustStop())
                return;
            searchWinePrefix(search, prefix.filePath(), source);
        }
    }
}

QStringList belowHome(const QString &home, const QStringList &relativePaths, const QString &tail = {})
{
    QStringList paths;
    for (const QString &path : relativePaths)
        paths.append(childPath(home, tail.isEmpty() ? path : path + QLatin1Char('/') + tail));
    return paths;
}

// The value of KEY in each object of a JSON file's top-level object that names an absolute folder.
// Heroic's GamesConfig/<game>.json holds one object per game ("winePrefix"), its config.json the
// object "defaultSettings" ("defaultWinePrefix").
QStringList heroicFolders(const QString &jsonFile, QLatin1String key, const QString &home)
{
    QStringList folders;
    const QJsonObject top = QJsonDocument::fromJson(readRegularFile(jsonFile, kMaxHeroicFileSize)).object();
    for (auto entry = top.begin(); entry != top.end(); ++entry) {
        const QString folder = launcherPath(entry.value().toObject().value(key).toString(), home);
        if (!folder.isEmpty() && QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    return folders;
}

// A folder Heroic gives as a game's prefix: a Wine prefix itself, or with Proton the folder whose pfx
// is the Wine prefix.
void searchHeroicPrefix(GameSearch &search, const QString &folder)
{
    searchWinePrefix(search, folder, GameSource::heroic);
    searchWinePrefix(search, childPath(folder, QStringLiteral("pfx")), GameSource::heroic);
}

} // namespace

void searchWinePrefixVariable(GameSearch &search)
{
    searchWinePrefix(search, search.environmentFolder("WINEPREFIX"), GameSource::winePrefixVariable);
}

void searchWineHome(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (!home.isEmpty())
        searchWinePrefix(search, childPath(home, QStringLiteral(".wine")), GameSource::wineHome);
}

void searchLutris(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    for (const LutrisGame &game : lutrisGames(home)) {
        if (search.mustStop())
            return;
        // The program may lie in the game folder or in a folder of it (win64), inside a prefix or
        // on a disk of its own.
        if (!game.programFolder.isEmpty()) {
            search.checkFolder(game.programFolder, GameSource::lutris);
            const QString above = folderOfPath(game.programFolder);
            if (!above.isEmpty())
                search.checkFolder(above, GameSource::lutris);
        }
        searchWinePrefix(search, game.prefix, GameSource::lutris);
    }
}

void searchBottles(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    QStringList bottleFolders;
    for (const QString &data : belowHome(home, kBottlesDataFolders)) {
        bottleFolders.append(childPath(data, QStringLiteral("bottles")));
        const QString custom = launcherPath(
            yamlScalars(readRegularFile(childPath(data, QStringLiteral("data.yml")), kMaxBottlesDataFileSize))
                .value(QStringLiteral("custom_bottles_path")),
            home);
        if (QDir::isAbsolutePath(custom))
            bottleFolders.append(custom);
    }
    searchPrefixFolders(search, bottleFolders, GameSource::bottles);
}

void searchPortProton(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (!home.isEmpty())
        searchPrefixFolders(
            search, belowHome(home, kPortProtonFolders, QStringLiteral("data/prefixes")), GameSource::portProton);
}

void searchHeroic(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    // Each game's own prefix, as its settings name it.
    QStringList defaultFolders;
    for (const QString &heroic : belowHome(home, kHeroicFolders)) {
        const QFileInfoList settings
            = QDir(childPath(heroic, QStringLiteral("GamesConfig")))
                  .entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo &file : settings) {
            for (const QString &prefix : heroicFolders(file.filePath(), QLatin1String("winePrefix"), home)) {
                if (search.mustStop())
                    return;
                searchHeroicPrefix(search, prefix);
            }
        }
        defaultFolders += heroicFolders(
            childPath(heroic, QStringLiteral("config.json")), QLatin1String("defaultWinePrefix"), home);
    }
    // A new game's prefix is a folder of the default prefix folder, named after the game, unless the
    // game's settings say otherwise; releases before that used the folders of Prefixes itself.
    defaultFolders << childPath(home, QStringLiteral("Games/Heroic/Prefixes/default"))
                   << childPath(home, QStringLiteral("Games/Heroic/Prefixes"));
    for (const QString &folder : defaultFolders) {
        for (const QFileInfo &prefix : subfolders(folder)) {
            if (search.mustStop())
                return;
            searchHeroicPrefix(search, prefix.filePath());
        }
    }
}

void searchWinetricks(GameSearch &search)
{
    // winetricks makes its prefixes in $XDG_DATA_HOME/wineprefixes, ~/.local/share by default.
    QString data = search.environmentFolder("XDG_DATA_HOME");
    const QString home = search.homeFolder();
    if (data.isEmpty()) {
        if (home.isEmpty())
            return;
        data = childPath(home, QStringLiteral(".local/share"));
    }
    searchPrefixFolders(search, {childPath(data, QStringLiteral("wineprefixes"))}, GameSource::winetricks);
}

void searchPlayOnLinux(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (!home.isEmpty())
        searchPrefixFolders(
            search, {childPath(home, QStringLiteral(".PlayOnLinux/wineprefix"))}, GameSource::playOnLinux);
}

void searchProton(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    QStringList steamFolders;
    for (const QString &steam : kSteamFolders)
        steamFolders.append(childPath(home, steam));
    for (const QString &library : steamLibraries(search, steamFolders)) {
        if (search.mustStop())
            return;
        search.checkSubfolders(childPath(library, QStringLiteral("steamapps/common")), GameSource::steamLibrary);
        for (const QFileInfo &game : subfolders(childPath(library, QStringLiteral("steamapps/compatdata")))) {
            if (search.mustStop())
                return;
            searchWinePrefix(search, childPath(game.filePath(), QStringLiteral("pfx")), GameSource::proton);
        }
    }
}

} // namespace zarn

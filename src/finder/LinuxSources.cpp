#ifndef _WIN32

#include "finder/LinuxSources.h"

#include "finder/DesktopEntries.h"
#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"
#include "finder/LauncherYaml.h"
#include "finder/LutrisGames.h"
#include "finder/MountTable.h"
#include "finder/PrefixSearch.h"
#include "finder/SteamLibraries.h"
#include "finder/SteamShortcuts.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zarn {

namespace {

// Bottles' data folder of the Flatpak below the home folder (the native one is bottles in the data
// home): its bottles folder holds one bottle (a prefix) per folder, and its data.yml may name
// another folder of bottles that the player chose ("custom_bottles_path").
const QString kFlatpakBottlesData = QStringLiteral(".var/app/com.usebottles.bottles/data/bottles");
// Bottles' own files (data.yml, a bottle's bottle.yml, placeholder.yml) are a few pages; a larger
// file is not one.
constexpr qint64 kMaxBottlesFileSize = 1024 * 1024;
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
// (its installer today), in ~/PortWINE (older releases), in ~/PortProton (where players put it by
// hand), and in its Flatpak's data folder.
const QStringList kPortProtonFolders = {
    QStringLiteral(".local/share/PortWINE/PortProton"),
    QStringLiteral("PortWINE/PortProton"),
    QStringLiteral("PortProton"),
    QStringLiteral(".var/app/ru.linux_gaming.PortProton/data/PortWINE/PortProton"),
};
// PortProton's record of the folder it was installed into, one line.
constexpr qint64 kMaxPortProtonRecordSize = 64 * 1024;
// Heroic's configuration folder of the Flatpak below the home folder (the native one is heroic in
// the configuration home): GamesConfig/<game>.json holds each game's settings, its Wine prefix
// among them, and sideload_apps/library.json the games the player added by hand.
const QString kFlatpakHeroic = QStringLiteral(".var/app/com.heroicgameslauncher.hgl/config/heroic");
// A settings file of one game is small, a library of hand-added games a few hundred of them; a
// larger file is neither.
constexpr qint64 kMaxHeroicFileSize = 1024 * 1024;
constexpr qint64 kMaxHeroicLibrarySize = 16 * 1024 * 1024;
// Faugus Launcher's list of games, native and Flatpak; the prefixes it makes by default lie in
// ~/Faugus.
const QStringList kFaugusGameLists = {
    QStringLiteral(".local/share/faugus-launcher/games.json"),
    QStringLiteral(".var/app/io.github.Faugus.faugus-launcher/data/faugus-launcher/games.json"),
};
constexpr qint64 kMaxFaugusListSize = 16 * 1024 * 1024;
// A Steam user's list of hand-added games is a few kilobytes.
constexpr qint64 kMaxShortcutsFileSize = 16 * 1024 * 1024;
// A .desktop file is a few lines; a user-dirs.dirs file likewise.
constexpr qint64 kMaxDesktopFileSize = 256 * 1024;
// Wine makes its menu entries in folders below Programs as the Start menu has them: a vendor's
// folder, and a folder in that at most.
constexpr int kWineMenuDepth = 3;

// Every subfolder of each of the folders, searched as a prefix.
void searchPrefixFolders(GameSearch &search, const QStringList &folders, GameSource source)
{
    for (const QString &folder : folders) {
        for (const FolderEntry &prefix : listFolder(folder).subfolders) {
            if (search.mustStop())
                return;
            searchWinePrefix(search, prefix.filePath(), source);
        }
    }
}

QString xdgFolder(GameSearch &search, const char *variable, const QString &inHome)
{
    const QString set = search.environmentFolder(variable);
    if (!set.isEmpty())
        return set;
    const QString home = search.homeFolder();
    return home.isEmpty() ? QString() : childPath(home, inHome);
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

// A program a launcher names: its folder and the one above it (a game keeps helpers in a folder
// of its own, win64 among them).
void checkProgramFolders(GameSearch &search, const QString &programFolder, GameSource source)
{
    if (programFolder.isEmpty() || !QDir::isAbsolutePath(programFolder))
        return;
    search.checkFolder(programFolder, source);
    const QString above = folderOfPath(programFolder);
    if (!above.isEmpty())
        search.checkFolder(above, source);
}

// A path as a launcher writes it, possibly in double quotes (Steam quotes its programs); empty
// unless absolute.
QString absoluteLauncherPath(const QString &path, const QString &home)
{
    QString unquoted = path.trimmed();
    if (unquoted.size() >= 2 && unquoted.startsWith(QLatin1Char('"')) && unquoted.endsWith(QLatin1Char('"')))
        unquoted = unquoted.mid(1, unquoted.size() - 2);
    const QString local = launcherPath(unquoted, home);
    return QDir::isAbsolutePath(local) ? local : QString();
}

QJsonDocument jsonFile(const QString &path, qint64 maxSize)
{
    return QJsonDocument::fromJson(readRegularFile(path, maxSize));
}

// The games the player added to Heroic by hand: their folder and the folder of their program.
void searchHeroicSideloads(GameSearch &search, const QString &heroic, const QString &home)
{
    const QJsonArray games
        = jsonFile(childPath(heroic, QStringLiteral("sideload_apps/library.json")), kMaxHeroicLibrarySize)
              .object()
              .value(QLatin1String("games"))
              .toArray();
    for (const QJsonValue &value : games) {
        if (search.mustStop())
            return;
        const QJsonObject game = value.toObject();
        const QString folder = absoluteLauncherPath(game.value(QLatin1String("folder_name")).toString(), home);
        if (!folder.isEmpty())
            search.checkFolder(folder, GameSource::heroic);
        const QString program = absoluteLauncherPath(
            game.value(QLatin1String("install")).toObject().value(QLatin1String("executable")).toString(), home);
        checkProgramFolders(search, folderOfPath(program), GameSource::heroic);
    }
}

// A bottle: its prefix, and the programs the player added to it from elsewhere (External_Programs
// of bottle.yml: each program's path and folder). A bottle kept in another library is a folder
// with only a placeholder.yml that names where the bottle is.
void searchBottle(GameSearch &search, const QString &bottle, const QString &home)
{
    const QString elsewhere = absoluteLauncherPath(
        yamlScalars(readRegularFile(childPath(bottle, QStringLiteral("placeholder.yml")), kMaxBottlesFileSize))
            .value(QStringLiteral("Path")),
        home);
    const QString folder = elsewhere.isEmpty() ? bottle : elsewhere;
    searchWinePrefix(search, folder, GameSource::bottles);
    const YamlNode programs
        = readYaml(readRegularFile(childPath(folder, QStringLiteral("bottle.yml")), kMaxBottlesFileSize))
              .value(u"External_Programs");
    for (const auto &entry : programs.entries()) {
        if (search.mustStop())
            return;
        const QString programFolder = absoluteLauncherPath(entry.second.value(u"folder").text(), home);
        if (!programFolder.isEmpty())
            search.checkFolder(programFolder, GameSource::bottles);
        checkProgramFolders(
            search, folderOfPath(absoluteLauncherPath(entry.second.value(u"path").text(), home)), GameSource::bottles);
    }
}

QStringList steamFoldersOfHome(const QString &home)
{
    QStringList steamFolders;
    for (const QString &steam : kSteamFolders)
        steamFolders.append(childPath(home, steam));
    return steamFolders;
}

// Every .desktop file of a folder and, down to `depth` levels, of its folders; links to folders
// are not followed (a menu never needs them).
QStringList desktopFiles(GameSearch &search, const QString &folder, int depth)
{
    QStringList files;
    if (folder.isEmpty() || search.mustStop())
        return files;
    const QFileInfoList entries
        = QDir(folder).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries)
        files.append(entry.filePath());
    if (depth > 1) {
        for (const FolderEntry &child : listFolder(folder).subfolders) {
            if (!child.isSymLink())
                files += desktopFiles(search, child.filePath(), depth - 1);
        }
    }
    return files;
}

} // namespace

QString xdgDataHome(GameSearch &search)
{
    return xdgFolder(search, "XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString xdgConfigHome(GameSearch &search)
{
    return xdgFolder(search, "XDG_CONFIG_HOME", QStringLiteral(".config"));
}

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
    for (const LutrisGame &game : lutrisGames(search)) {
        if (search.mustStop())
            return;
        // The program may lie in the game folder or in a folder of it (win64), inside a prefix or
        // on a disk of its own.
        checkProgramFolders(search, game.programFolder, GameSource::lutris);
        searchWinePrefix(search, game.prefix, GameSource::lutris);
        // The game's folder is the game itself, or the prefix Lutris installed it into.
        if (!game.directory.isEmpty()) {
            search.checkFolder(game.directory, GameSource::lutris);
            searchWinePrefix(search, game.directory, GameSource::lutris);
        }
    }
}

void searchBottles(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    QStringList bottleFolders;
    for (const QString &data :
        {childPath(xdgDataHome(search), QStringLiteral("bottles")), childPath(home, kFlatpakBottlesData)}) {
        bottleFolders.append(childPath(data, QStringLiteral("bottles")));
        const QString custom = launcherPath(
            yamlScalars(readRegularFile(childPath(data, QStringLiteral("data.yml")), kMaxBottlesFileSize))
                .value(QStringLiteral("custom_bottles_path")),
            home);
        if (QDir::isAbsolutePath(custom))
            bottleFolders.append(custom);
    }
    for (const QString &folder : bottleFolders) {
        for (const FolderEntry &bottle : listFolder(folder).subfolders) {
            if (search.mustStop())
                return;
            searchBottle(search, bottle.filePath(), home);
        }
    }
}

void searchPortProton(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    QStringList folders = belowHome(home, kPortProtonFolders, QStringLiteral("data/prefixes"));
    // Its installer records the folder it chose in PortProton.conf of the configuration home.
    const QString recorded = absoluteLauncherPath(
        QString::fromUtf8(readRegularFile(childPath(xdgConfigHome(search), QStringLiteral("PortProton.conf")),
                              kMaxPortProtonRecordSize))
            .section(QLatin1Char('\n'), 0, 0),
        home);
    if (!recorded.isEmpty())
        folders.prepend(childPath(recorded, QStringLiteral("data/prefixes")));
    searchPrefixFolders(search, folders, GameSource::portProton);
}

void searchHeroic(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    // Each game's own prefix, as its settings name it.
    QStringList defaultFolders;
    for (const QString &heroic :
        {childPath(xdgConfigHome(search), QStringLiteral("heroic")), childPath(home, kFlatpakHeroic)}) {
        searchHeroicSideloads(search, heroic, home);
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
        for (const FolderEntry &prefix : listFolder(folder).subfolders) {
            if (search.mustStop())
                return;
            searchHeroicPrefix(search, prefix.filePath());
        }
    }
}

void searchWinetricks(GameSearch &search)
{
    // winetricks makes its prefixes in $XDG_DATA_HOME/wineprefixes.
    const QString data = xdgDataHome(search);
    if (!data.isEmpty())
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
    for (const QString &library : steamLibraries(search, steamFoldersOfHome(home))) {
        if (search.mustStop())
            return;
        search.checkSubfolders(childPath(library, QStringLiteral("steamapps/common")), GameSource::steamLibrary);
        for (const FolderEntry &game :
            listFolder(childPath(library, QStringLiteral("steamapps/compatdata"))).subfolders) {
            if (search.mustStop())
                return;
            searchWinePrefix(search, childPath(game.filePath(), QStringLiteral("pfx")), GameSource::proton);
        }
    }
}

void searchSteamShortcuts(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    // Each Steam user's own list; the prefix Proton made for a shortcut lies in compatdata with the
    // rest and is searched there.
    for (const QString &steam : steamFoldersOfHome(home)) {
        for (const FolderEntry &user : listFolder(childPath(steam, QStringLiteral("userdata"))).subfolders) {
            const QByteArray file = readRegularFile(
                childPath(user.filePath(), QStringLiteral("config/shortcuts.vdf")), kMaxShortcutsFileSize);
            for (const SteamShortcut &shortcut : steamShortcutsFromVdf(file)) {
                if (search.mustStop())
                    return;
                const QString startFolder = absoluteLauncherPath(shortcut.startDir, home);
                if (!startFolder.isEmpty())
                    search.checkFolder(startFolder, GameSource::steamShortcut);
                checkProgramFolders(
                    search, folderOfPath(absoluteLauncherPath(shortcut.exe, home)), GameSource::steamShortcut);
            }
        }
    }
}

void searchWineMenu(GameSearch &search)
{
    const QString home = search.homeFolder();
    const QString data = xdgDataHome(search);
    QStringList files;
    if (!data.isEmpty())
        files = desktopFiles(search, childPath(data, QStringLiteral("applications/wine/Programs")), kWineMenuDepth);
    if (!home.isEmpty()) {
        // The desktop, ~/Desktop or where user-dirs.dirs puts it ("Рабочий стол" on a Russian desktop).
        QStringList desktops = {childPath(home, QStringLiteral("Desktop"))};
        const QString named = desktopFolderFromUserDirs(
            readRegularFile(childPath(xdgConfigHome(search), QStringLiteral("user-dirs.dirs")), kMaxDesktopFileSize),
            home);
        if (!named.isEmpty())
            desktops.prepend(named);
        for (const QString &desktop : desktops)
            files += desktopFiles(search, desktop, 1);
    }
    for (const QString &file : files) {
        if (search.mustStop())
            return;
        const WineDesktopEntry entry = wineDesktopEntry(readRegularFile(file, kMaxDesktopFileSize));
        QString folder = absoluteLauncherPath(entry.workingFolder, home);
        // Wine writes the folder through the prefix's drive links; it is spelt where it is.
        if (folder.contains(QLatin1String("/dosdevices/")))
            folder = QFileInfo(folder).canonicalFilePath();
        if (!folder.isEmpty())
            checkProgramFolders(search, folder, GameSource::wineMenu);
        const QString prefix = absoluteLauncherPath(entry.prefix, home);
        if (!prefix.isEmpty())
            searchWinePrefix(search, prefix, GameSource::wineMenu);
    }
}

void searchFaugus(GameSearch &search)
{
    const QString home = search.homeFolder();
    if (home.isEmpty())
        return;
    for (const QString &list : belowHome(home, kFaugusGameLists)) {
        for (const QJsonValue &value : jsonFile(list, kMaxFaugusListSize).array()) {
            if (search.mustStop())
                return;
            const QJsonObject game = value.toObject();
            checkProgramFolders(search,
                folderOfPath(absoluteLauncherPath(game.value(QLatin1String("path")).toString(), home)),
                GameSource::faugus);
            searchWinePrefix(
                search, absoluteLauncherPath(game.value(QLatin1String("prefix")).toString(), home), GameSource::faugus);
        }
    }
    searchPrefixFolders(search, {childPath(home, QStringLiteral("Faugus"))}, GameSource::faugus);
}

void searchCrossOver(GameSearch &search)
{
    // One bottle per folder, each a Wine prefix with its cxbottle.conf beside drive_c.
    const QString home = search.homeFolder();
    if (!home.isEmpty())
        searchPrefixFolders(search, {childPath(home, QStringLiteral(".cxoffice"))}, GameSource::crossOver);
}

void searchMountedDisks(GameSearch &search)
{
    for (const QString &disk : localDiskFolders(search.system().mountTable())) {
        if (search.mustStop())
            return;
        searchGamesFolderOfDrive(search, disk, GameSource::mountedDisk);
    }
}

} // namespace zarn

#endif

#include "finder/LinuxSources.h"

#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"
#include "finder/LutrisGames.h"
#include "finder/PrefixSearch.h"
#include "finder/SteamLibraries.h"

namespace zarn {

namespace {

// Below the home folder; the last of each list is where the Flatpak build keeps it.
const QStringList kBottleFolders = {
    QStringLiteral(".local/share/bottles/bottles"),
    QStringLiteral(".var/app/com.usebottles.bottles/data/bottles/bottles"),
};
const QStringList kSteamFolders = {
    QStringLiteral(".local/share/Steam"),
    QStringLiteral(".steam/steam"),
    QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"),
};

} // namespace

void searchWinePrefixVariable(GameSearch &search)
{
    searchWinePrefix(search, search.system().environmentVariable("WINEPREFIX"), GameSource::winePrefixVariable);
}

void searchWineHome(GameSearch &search)
{
    const QString home = search.system().homeFolder();
    if (!home.isEmpty())
        searchWinePrefix(search, childPath(home, QStringLiteral(".wine")), GameSource::wineHome);
}

void searchLutris(GameSearch &search)
{
    const QString home = search.system().homeFolder();
    if (home.isEmpty())
        return;
    for (const QString &prefix : lutrisPrefixes(home)) {
        if (search.mustStop())
            return;
        searchWinePrefix(search, prefix, GameSource::lutris);
    }
}

void searchBottles(GameSearch &search)
{
    const QString home = search.system().homeFolder();
    if (home.isEmpty())
        return;
    for (const QString &bottles : kBottleFolders) {
        for (const QFileInfo &bottle : subfolders(childPath(home, bottles))) {
            if (search.mustStop())
                return;
            searchWinePrefix(search, bottle.filePath(), GameSource::bottles);
        }
    }
}

void searchProton(GameSearch &search)
{
    const QString home = search.system().homeFolder();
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

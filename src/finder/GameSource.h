#pragma once

#include <QString>

#include <vector>

namespace zarn {

// Where a game folder was found. The order is the order in which the search asks the sources.
enum class GameSource {
    remembered,
    defaultFolder,
    commandLine,
    uninstallEntry,
    steamLibrary,
    startMenu,
    gamesFolder,
    winePrefixVariable,
    wineHome,
    lutris,
    bottles,
    portProton,
    heroic,
    winetricks,
    playOnLinux,
    proton,
    steamShortcut,
    wineMenu,
    faugus,
    crossOver,
    mountedDisk,
};

// Every source, in the order in which the search asks them.
std::vector<GameSource> gameSources();
// The source as scripts and the command line name it ("steam", "wineprefix").
QString sourceKey(GameSource source);
// The source as the window shows it beside a folder, in Russian.
QString sourceCaption(GameSource source);

} // namespace zarn

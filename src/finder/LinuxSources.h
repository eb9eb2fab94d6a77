#pragma once

#include <QString>

namespace zarn {

class GameSearch;

// $XDG_DATA_HOME and $XDG_CONFIG_HOME, or ~/.local/share and ~/.config when they are not set (or
// not absolute paths); empty without a home folder either.
QString xdgDataHome(GameSearch &search);
QString xdgConfigHome(GameSearch &search);

// The Wine prefixes a Linux player's games live in, found through the search's FinderSystem.
void searchWinePrefixVariable(GameSearch &search);
void searchWineHome(GameSearch &search);
void searchLutris(GameSearch &search);
void searchBottles(GameSearch &search);
void searchPortProton(GameSearch &search);
// The prefixes Heroic's games' settings name, and its default prefix folder.
void searchHeroic(GameSearch &search);
void searchWinetricks(GameSearch &search);
void searchPlayOnLinux(GameSearch &search);
// Proton's prefixes in every Steam library, and the libraries' own game folders.
void searchProton(GameSearch &search);
// The programs added to Steam by hand: their folders.
void searchSteamShortcuts(GameSearch &search);
// The menu and desktop entries Wine makes for a Windows program: their prefixes and folders.
void searchWineMenu(GameSearch &search);
void searchFaugus(GameSearch &search);
void searchCrossOver(GameSearch &search);
// \Games on each local disk of the mount table, as the Windows search looks on every drive.
void searchMountedDisks(GameSearch &search);

} // namespace zarn

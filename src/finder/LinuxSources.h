#pragma once

namespace zarn {

class GameSearch;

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

} // namespace zarn

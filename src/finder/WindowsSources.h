#pragma once

namespace zarn {

class GameSearch;

// What Windows and its launchers keep about installed games. Each reads through the search's
// FinderSystem, so the same code runs on fakes.
void searchUninstallEntries(GameSearch &search);
void searchSteamOnWindows(GameSearch &search);
void searchStartMenu(GameSearch &search);
void searchGamesFolders(GameSearch &search);

} // namespace zarn

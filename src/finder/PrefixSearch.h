#pragma once

#include "finder/GameSource.h"

#include <QString>

namespace zarn {

class GameSearch;

// How deep below drive_c a game folder may lie: drive_c/Program Files/Wargaming.net/Games/WoT.
inline constexpr int kPrefixSearchDepth = 4;
// At most this many folder listings (folderReadsOnThisThread) go into one drive_c. A prefix as
// wineboot makes it costs 3, one with a game and its launcher about a dozen; a prefix that would
// take more is counted as cut off.
inline constexpr int kPrefixFolderReads = 48;

// Searches a Wine prefix for game folders: first those that the uninstall entries of its registry
// name, on any of its drives; then drive_c, breadth first, at most kPrefixSearchDepth folders deep
// and kPrefixFolderReads folders in all. The folders Wine makes for itself (windows, users,
// ProgramData and Wine's own programs) are left out. A link to a folder is checked as a game
// folder where it points and never walked into (a prefix links the user's folders into the home
// folder). A prefix met before is not searched again.
// Then the prefix's other drives (dosdevices/d: and so on, not the c: and z: every prefix has), their
// Games folder as searchGamesFolderOfDrive looks into it.
void searchWinePrefix(GameSearch &search, const QString &prefix, GameSource source);

// Each folder of the Games folder at a drive's root (matched in any letter case, as Windows
// matches it), checked as a game folder: where the Windows search looks on every drive.
void searchGamesFolderOfDrive(GameSearch &search, const QString &root, GameSource source);

} // namespace zarn

#pragma once

#include "finder/GameSource.h"

#include <QString>

namespace zarn {

class GameSearch;

// How deep below drive_c a game folder may lie: drive_c/Program Files/Wargaming.net/Games/WoT.
inline constexpr int kPrefixSearchDepth = 4;

// Searches a Wine prefix's drive_c for game folders, at most kPrefixSearchDepth folders deep.
// Symbolic links are not followed (a prefix links the user's folders into the home folder) and
// drive_c/windows is left out. A prefix met before is not searched again.
void searchWinePrefix(GameSearch &search, const QString &prefix, GameSource source);

} // namespace zarn

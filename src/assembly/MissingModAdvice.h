#pragma once

#include "document/GameFolder.h"

#include <QString>

namespace zarn {

// What a game folder holds instead of the mod, for the read's message: a folder that is not there,
// the res_mods folder inside a game folder, a res_mods that holds other versions only, a folder with
// no res_mods at all; for a game folder, the install button's offer. Empty when the folder's text
// names no folder of its own (empty, relative).
QString missingModAdvice(const GameFolder &gameFolder, const QString &clientVersion);

} // namespace zarn

#pragma once

#include <QByteArray>

namespace zarn {

// The mod pack archive compiled into the program (a zip of the res_mods tree). The bytes are
// shared with the program's resource data, not copied.
QByteArray embeddedModPack();

} // namespace zarn

/*
 * Decodes the shortcuts with a BinaryVdfReader made for each call.
 */
#include "finder/SteamShortcuts.h"

#include "finder/BinaryVdfReader.h"

namespace zarn {

QList<SteamShortcut> steamShortcutsFromVdf(const QByteArray &vdf)
{
    return BinaryVdfReader(vdf).shortcuts();
}

} // namespace zarn

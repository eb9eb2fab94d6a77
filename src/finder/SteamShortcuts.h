#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace zarn {

// A game the player added to Steam by hand, as userdata/<user>/config/shortcuts.vdf keeps it.
struct SteamShortcut {
    QString exe; // the program, as Steam shows it (often in double quotes)
    QString startDir; // the folder it starts in, likewise
    quint32 appId = 0; // Steam's number for it; its Proton prefix is compatdata/<appId>/pfx
};

// The shortcuts of Steam's binary key-value file, in file order. What follows a damaged or cut
// part of the file is left out; the shortcuts before it are kept.
QList<SteamShortcut> steamShortcutsFromVdf(const QByteArray &vdf);

} // namespace zarn

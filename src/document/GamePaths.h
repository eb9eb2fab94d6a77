#pragma once

#include <QString>

namespace zarn {

// Where the mod's files lie below the game folder. The folder text is used exactly as the player
// typed or chose it: the parts are concatenated with no separator added or checked.
namespace modfiles {
inline const QString kResMods = QStringLiteral("res_mods\\");
inline const QString kConfigTail = QStringLiteral("\\scripts\\client\\gui\\mods\\mod_zarn.json");
inline const QString kExtendedModMarkerTail = QStringLiteral("\\scripts\\client\\gui\\mods\\mod_zarn\\zoomX.json");
inline const QString kSkinsFolderTail = QStringLiteral("\\scripts\\client\\gui\\mods\\mod_zarn\\skins\\");
inline const QString kSkinLoaderName = QStringLiteral("skinLoader.json");
} // namespace modfiles

// The game folder text, then "res_mods\", the client version and the tail, as one Windows-style path.
QString modPath(const QString &gameFolder, const QString &clientVersion, const QString &tail);

// Turns a Windows-style path into one this system can open. On Windows it is returned unchanged.
// Elsewhere backslashes become '/', and a leading drive letter names the Wine prefix's drive
// ($WINEPREFIX, else ~/.wine): "C:" is its drive_c, other letters its dosdevices entry.
QString localPath(const QString &windowsPath);

} // namespace zarn

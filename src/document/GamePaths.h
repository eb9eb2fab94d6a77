#pragma once

#include <QString>

namespace zarn {

// Where the mod's files lie below the game folder.
namespace modfiles {
inline const QString kResModsName = QStringLiteral("res_mods");
inline const QString kResMods = kResModsName + QLatin1Char('\\');
inline const QString kConfigTail = QStringLiteral("\\scripts\\client\\gui\\mods\\mod_zarn.json");
inline const QString kExtendedModMarkerTail = QStringLiteral("\\scripts\\client\\gui\\mods\\mod_zarn\\zoomX.json");
inline const QString kSkinsFolderTail = QStringLiteral("\\scripts\\client\\gui\\mods\\mod_zarn\\skins\\");
inline const QString kSkinLoaderName = QStringLiteral("skinLoader.json");
inline const QString kSkinLoaderTail = kSkinsFolderTail + kSkinLoaderName;
} // namespace modfiles

// A folder as a player or Windows writes it (the game folder's text, a folder from the registry or
// a launcher's file), in its normal form: the blanks and double quotes that pasting adds are
// dropped, one kind of separator is used and exactly one ends the text. A text with a drive letter,
// or any text on Windows, takes backslashes ("C:\Games\Мир танков\"); elsewhere a path takes '/'.
// The same folder typed in any of those spellings gives the same text; an empty text stays empty.
// Game folders go through GameFolder, which holds this form.
QString normalFolderText(const QString &folderText);

// The folder the text names, as a path on this system (normalFolderText, then localPath). Empty for
// a relative folder: a window has no working folder the player could mean, and every action (read,
// save, install, search) must agree on which folder the text names.
QString localFolder(const QString &folderText);

// The path itself when it is an existing folder, else its nearest parent that is one; empty for a
// relative path or when no part of it exists.
QString nearestExistingFolder(const QString &localFolder);

// Whether two paths of this system name one file: the same text, or two existing files that are
// one (a link, another spelling); on Windows the letter case of a path does not count.
bool namesSameFile(const QString &first, const QString &second);

// Turns a Windows-style path into one this system can open: fileSystemPath first, which is all
// on Windows. Elsewhere backslashes become '/', a leading "~" or "~/" is the home folder, and a
// leading drive letter names the Wine prefix's drive ($WINEPREFIX, else ~/.wine): "C:" is its
// drive_c, other letters its dosdevices entry.
QString localPath(const QString &windowsPath);

// A path from outside the program (typed, given on the command line, read from a launcher's file,
// the registry, the environment or the remembered settings) as a path of the file system, the one
// way every such path goes. Qt would read a path that begins with ':' from the program's own
// resources: here it is the relative path "./:…". A path holding a NUL character names no file
// (the system's calls would cut it there): it becomes empty.
QString fileSystemPath(const QString &outsidePath);

} // namespace zarn

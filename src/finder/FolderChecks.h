#pragma once

#include <QFileInfoList>
#include <QString>

namespace zarn {

// The subfolders of a folder, by name, symbolic links to folders included (QFileInfo::isSymLink
// tells them apart); none when the folder cannot be listed.
QFileInfoList subfolders(const QString &folder);

// The game keeps the mod's files in res_mods; Windows and Wine match its name in any letter case.
bool holdsResMods(const QFileInfoList &subfolders);
bool isGameFolder(const QString &folder);

// Whether a program's or a shortcut's name names the game: "World of Tanks" or "Мир танков" in any
// letter case, an underscore counting as a blank.
bool namesTheGame(const QString &name);

// The same key for every spelling of one existing folder, symbolic links included; empty when
// the path names no folder.
QString folderIdentity(const QString &folder);

// A path below a folder, joined with one separator whatever the folder ends with.
QString childPath(const QString &folder, const QString &relativePath);

// The folder part of a file path in either kind of separator; empty when there is none.
QString folderOfPath(const QString &path);

} // namespace zarn

/*
 * Builds the forms of a game folder from one text and derives the paths of mod files from them.
 * The static makers differ only in the text they hand to the private constructor, which computes
 * the forms together so that they agree. Outside Windows, folders inside the Wine prefix's drive_c
 * are written with "C:".
 */
#include "document/GameFolder.h"

#include "document/GamePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace zarn {

namespace {

#ifndef Q_OS_WIN
// The Wine prefix's drive_c, which "C:" names (see localPath).
QString driveCFolder()
{
    return QDir::cleanPath(localPath(QStringLiteral("C:\\")));
}
#endif

// The field's spelling of a folder of this system.
QString fieldTextOfLocal(const QString &localFolder)
{
#ifndef Q_OS_WIN
    const QString driveC = driveCFolder();
    const QString folder = QDir::cleanPath(localFolder);
    // The slash in the test keeps a neighbour such as "drive_c2" out. With drive_c at
    // "/w/drive_c", "/w/drive_c/Games" becomes "C:/Games" and then "C:\Games\".
    if (folder == driveC || folder.startsWith(driveC + QLatin1Char('/')))
        return normalFolderText(QStringLiteral("C:") + folder.mid(driveC.size()));
#endif
    return normalFolderText(localFolder);
}

QString resModsSpellingIn([[maybe_unused]] const QString &folderPath)
{
#ifndef Q_OS_WIN
    const QDir folder(folderPath);
    // The exact spelling wins over any other that stands beside it, and then the folder need not
    // be listed.
    if (folderPath.isEmpty() || QFileInfo(folder.filePath(modfiles::kResModsName)).isDir())
        return modfiles::kResModsName;
    // Sorted, so that of two odd spellings the same one is taken every time.
    const QStringList names = folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        if (name.compare(modfiles::kResModsName, Qt::CaseInsensitive) == 0)
            return name;
#endif
    return modfiles::kResModsName;
}

} // namespace

GameFolder::GameFolder(const QString &fieldText)
    : fieldText_(fieldText)
    , windowsForm_(normalFolderText(fieldText))
    , local_(localFolder(fieldText))
{
}

GameFolder GameFolder::fromFieldText(const QString &text)
{
    return GameFolder(text);
}

GameFolder GameFolder::fromLocal(const QString &localFolder)
{
    return GameFolder(fieldTextOfLocal(localFolder));
}

GameFolder GameFolder::fromCommandLine(const QString &text)
{
    const QString folder = localPath(normalFolderText(text));
    // A "~/games" is already absolute after localPath, so it keeps the text as typed.
    if (folder.isEmpty() || !QDir::isRelativePath(folder))
        return GameFolder(text);
    return fromLocal(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

GameFolder GameFolder::inFoundSpelling() const
{
    return GameFolder(fieldTextOfLocal(windowsForm_));
}

QString GameFolder::modFile(const QString &clientVersion, const QString &tail) const
{
    if (local_.isEmpty())
        return {};
    const QString path = localPath(windowsForm_ + modfiles::kResMods + clientVersion + tail);
    if (!path.startsWith(local_ + modfiles::kResModsName))
        return path;
    // Only the folder's name is exchanged, by length: "/g/res_mods/a" becomes "/g/Res_Mods/a".
    return local_ + resModsSpelling() + path.mid(local_.size() + modfiles::kResModsName.size());
}

QString GameFolder::resModsSpelling() const
{
    return resModsSpellingIn(local_);
}

bool GameFolder::isSameFolder(const GameFolder &other) const
{
    // If only one of the two names a folder, they differ.
    if (local_.isEmpty() || other.local_.isEmpty())
        return local_.isEmpty() && other.local_.isEmpty() && windowsForm_ == other.windowsForm_;
    return namesSameFile(local_, other.local_);
}

} // namespace zarn

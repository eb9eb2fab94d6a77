#include "finder/FolderChecks.h"

#include "document/Errors.h"
#include "document/GamePaths.h"
#include "document/RegularFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace zarn {

namespace {

thread_local qint64 folderReads = 0;

} // namespace

qint64 folderReadsOnThisThread()
{
    return folderReads;
}

QFileInfoList subfolders(const QString &folder)
{
    // An empty path would list the working folder.
    if (folder.isEmpty())
        return {};
    ++folderReads;
    // QDir::System keeps folders that Windows marks as system ones; on Unix it also brings FIFOs,
    // sockets and devices, which are left out here.
    QFileInfoList folders
        = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    folders.removeIf([](const QFileInfo &info) { return !info.isDir(); });
    return folders;
}

QStringList entryNamesOf(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    ++folderReads;
#ifdef _WIN32
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
#else
    // Names only, without QDir's look at what each entry is.
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return {};
    QStringList names;
    while (const dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        if (!(name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))))
            names.append(QFile::decodeName(name));
    }
    ::closedir(listing);
    return names;
#endif
}

bool holdsResMods(const QFileInfoList &subfolders)
{
    for (const QFileInfo &info : subfolders) {
        if (info.isDir() && info.fileName().compare(QLatin1String("res_mods"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool holdsResModsFolder(const QString &folder)
{
    return holdsResMods(subfolders(folder));
}

bool holdsWindowsProgram(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    ++folderReads;
    const QFileInfoList programs
        = QDir(folder).entryInfoList({QStringLiteral("*.exe")}, QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(programs.begin(), programs.end(), [](const QFileInfo &info) { return info.isFile(); });
}

bool isGameFolder(const QString &folder)
{
    return holdsResModsFolder(folder) && holdsWindowsProgram(folder);
}

QByteArray readRegularFile(const QString &path, qint64 maxSize)
{
    // The finder only looks: a file it cannot read, or that is no regular file, holds no game.
    try {
        return readRegularBytes(path, maxSize);
    } catch (const FileError &) {
        return {};
    }
}

bool namesTheGame(const QString &name)
{
    QString text = name;
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text.contains(QLatin1String("World of Tanks"), Qt::CaseInsensitive)
        || text.contains(QString::fromUtf8("Мир танков"), Qt::CaseInsensitive);
}

QString folderIdentity(const QString &folder)
{
    if (folder.isEmpty())
        return {};
#ifdef _WIN32
    // Windows spells one folder in any letter case; the canonical path resolves links and junctions.
    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    return info.canonicalFilePath().toCaseFolded();
#else
    struct stat status { };
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    return QString::number(static_cast<qulonglong>(status.st_dev)) + QLatin1Char(':')
        + QString::number(static_cast<qulonglong>(status.st_ino));
#endif
}

QString childPath(const QString &folder, const QString &relativePath)
{
    qsizetype end = folder.size();
    while (end > 0 && (folder.at(end - 1) == QLatin1Char('/') || folder.at(end - 1) == QLatin1Char('\\')))
        --end;
    return folder.left(end) + QLatin1Char('/') + relativePath;
}

QString launcherPath(const QString &path, const QString &homeFolder)
{
    if (!path.startsWith(QLatin1String("~/")) || homeFolder.isEmpty())
        return fileSystemPath(path);
    return fileSystemPath(childPath(homeFolder, path.mid(2)));
}

QString folderOfUninstallEntry(const UninstallEntry &entry)
{
    const QString location = QString(entry.installLocation).remove(QLatin1Char('"')).trimmed();
    if (!location.isEmpty())
        return location;
    // The icon index goes with the file name.
    return folderOfPath(QString(entry.displayIcon).remove(QLatin1Char('"')).trimmed());
}

QString folderOfPath(const QString &path)
{
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (separator <= 0)
        return {};
    return path.left(separator);
}

} // namespace zarn

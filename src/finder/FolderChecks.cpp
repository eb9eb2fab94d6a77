#include "finder/FolderChecks.h"

#include "document/GamePaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <QFile>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarn {

namespace {

thread_local qint64 folderReads = 0;

// The file at its size, not at the most it may hold: a buffer of maxSize for every small file would
// cost more than its read.
QByteArray readAtMost(QFile &file, qint64 maxSize)
{
    return file.read(std::min(maxSize, file.size()));
}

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
#ifdef _WIN32
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readAtMost(file, maxSize);
#else
    // Opened without waiting for a writer, then checked on the open file itself, so that nothing
    // put in its place between a check and the open can block the read.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    struct stat status { };
    QFile file;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    return readAtMost(file, maxSize);
#endif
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

#include "finder/FolderChecks.h"

#include "document/Errors.h"
#include "document/GamePaths.h"
#include "document/RegularFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstring>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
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

#ifdef _WIN32

void setListingTypesUnknownForTests(bool) { }

FolderListing listFolder(const QString &folder)
{
    // An empty path would list the working folder.
    if (folder.isEmpty())
        return {};
    ++folderReads;
    // QDir::System keeps folders that Windows marks as system ones.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    FolderListing listing;
    for (const QFileInfo &info : entries) {
        if (info.isDir())
            listing.subfolders.append(FolderEntry(info.fileName(), info.filePath(), info.isSymLink()));
        else if (info.isFile() && info.fileName().endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            listing.holdsWindowsProgram = true;
    }
    return listing;
}

#else

namespace {

std::atomic<bool> listingTypesUnknown {false};

// What a listed entry is, a symbolic link followed: from the type the listing gives where the file
// system gives one, else from a look at the entry, beside its folder.
struct ListedKind {
    bool folder = false;
    bool regularFile = false;
    bool symLink = false;
};

ListedKind listedKindOf(int folderDescriptor, const char *name, unsigned char type)
{
    if (listingTypesUnknown.load(std::memory_order_relaxed))
        type = DT_UNKNOWN;
    if (type == DT_DIR)
        return {true, false, false};
    if (type == DT_REG)
        return {false, true, false};
    if (type == DT_UNKNOWN) {
        struct stat status { };
        if (::fstatat(folderDescriptor, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        if (!S_ISLNK(status.st_mode))
            return {S_ISDIR(status.st_mode), S_ISREG(status.st_mode), false};
    } else if (type != DT_LNK) {
        // A FIFO, a socket or a device.
        return {};
    }
    struct stat target { };
    if (::fstatat(folderDescriptor, name, &target, 0) != 0)
        return {false, false, true};
    return {S_ISDIR(target.st_mode), S_ISREG(target.st_mode), true};
}

bool namesWindowsProgram(const char *name)
{
    const size_t length = std::strlen(name);
    if (length < 4)
        return false;
    const char *suffix = name + length - 4;
    return suffix[0] == '.' && (suffix[1] | 0x20) == 'e' && (suffix[2] | 0x20) == 'x' && (suffix[3] | 0x20) == 'e';
}

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Calls `take` with the folder's descriptor and each of its entries but "." and ".."; with none
// when the folder cannot be opened.
template <typename Take> void forEachEntryOf(const QString &folder, Take take)
{
    DIR *listed = ::opendir(QFile::encodeName(folder).constData());
    if (!listed)
        return;
    const int descriptor = ::dirfd(listed);
    while (const dirent *entry = ::readdir(listed)) {
        if (!isDotOrDotDot(entry->d_name))
            take(descriptor, *entry);
    }
    ::closedir(listed);
}

} // namespace

void setListingTypesUnknownForTests(bool unknown)
{
    listingTypesUnknown.store(unknown, std::memory_order_relaxed);
}

FolderListing listFolder(const QString &folder)
{
    // An empty path would list the working folder.
    if (folder.isEmpty())
        return {};
    ++folderReads;
    // readdir tells most entries' types itself: only links, and entries of file systems that give
    // no types, are looked at one by one.
    FolderListing listing;
    forEachEntryOf(folder, [&](int descriptor, const dirent &entry) {
        const char *name = entry.d_name;
        const ListedKind kind = listedKindOf(descriptor, name, entry.d_type);
        if (kind.folder) {
            QString fileName = QFile::decodeName(name);
            QString path = childPath(folder, fileName);
            listing.subfolders.append(FolderEntry(std::move(fileName), std::move(path), kind.symLink));
        } else if (kind.regularFile && namesWindowsProgram(name)) {
            listing.holdsWindowsProgram = true;
        }
    });
    // The order the search meets folders in decides which it finds first and where a cut-off falls.
    std::sort(listing.subfolders.begin(), listing.subfolders.end(),
        [](const FolderEntry &left, const FolderEntry &right) { return left.fileName() < right.fileName(); });
    return listing;
}

#endif

QStringList entryNamesOf(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    ++folderReads;
#ifdef _WIN32
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
#else
    // Names only, without QDir's look at what each entry is.
    QStringList names;
    forEachEntryOf(folder, [&](int, const dirent &entry) { names.append(QFile::decodeName(entry.d_name)); });
    return names;
#endif
}

bool holdsResMods(const FolderEntries &subfolders)
{
    return std::any_of(subfolders.begin(), subfolders.end(), [](const FolderEntry &entry) {
        return entry.fileName().compare(modfiles::kResModsName, Qt::CaseInsensitive) == 0;
    });
}

bool holdsResModsFolder(const QString &folder)
{
    return holdsResMods(listFolder(folder).subfolders);
}

bool holdsWindowsProgram(const QString &folder)
{
    return listFolder(folder).holdsWindowsProgram;
}

bool isGameFolder(const QString &folder)
{
    const FolderListing listing = listFolder(folder);
    return holdsResMods(listing.subfolders) && listing.holdsWindowsProgram;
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

#include "document/StagedFile.h"

#include "document/FileProblem.h"
#include "document/HeldFileRetry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarn {

namespace {

const QString kStagingMark = QStringLiteral(".zarn-");

#ifdef _WIN32
std::wstring nativeOf(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}
#else
QByteArray nativeOf(const QString &path)
{
    return QFile::encodeName(path);
}

// A failed call whose errno says nothing is still a failure.
std::error_code errorOrIo(std::error_code error)
{
    return error ? error : std::make_error_code(std::errc::io_error);
}
#endif

} // namespace

QString stagingPathFor(const QString &target)
{
    const QFileInfo info(target);
    const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString name = QLatin1Char('.') + info.fileName() + kStagingMark + suffix;
    const QString folder = target.left(target.size() - info.fileName().size());
    return folder + name;
}

bool isStagingName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.zarn-[0-9a-z]{1,13}$"));
    return pattern.match(fileName).hasMatch();
}

StagedFile::~StagedFile()
{
    discard();
}

StagedFile::StagedFile(StagedFile &&other) noexcept
    : handle_(other.handle_)
    , path_(std::move(other.path_))
    , synced_(other.synced_)
{
    other.handle_ = kNoHandle;
    other.path_.clear();
}

StagedFile &StagedFile::operator=(StagedFile &&other) noexcept
{
    if (this != &other) {
        discard();
        handle_ = other.handle_;
        path_ = std::move(other.path_);
        synced_ = other.synced_;
        other.handle_ = kNoHandle;
        other.path_.clear();
    }
    return *this;
}

void StagedFile::discard()
{
    closeHandle();
    if (!path_.isEmpty()) {
#ifdef _WIN32
        ::DeleteFileW(nativeOf(path_).c_str());
#else
        ::unlink(nativeOf(path_).constData());
#endif
        path_.clear();
    }
}

std::error_code StagedFile::closeHandle()
{
    if (handle_ == kNoHandle)
        return {};
    std::error_code error;
#ifdef _WIN32
    if (!::CloseHandle(handle_))
        error = lastSystemError();
#else
    if (::close(handle_) != 0)
        error = lastSystemError();
#endif
    handle_ = kNoHandle;
    synced_ = false;
    return error;
}

std::error_code StagedFile::create(const QString &target)
{
    discard();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString path = stagingPathFor(target);
#ifdef _WIN32
        // No sharing of deletion: a cleaner of another run cannot remove the file while it is open.
        // Not hidden: the new file takes its attributes to its final name.
        const HANDLE handle = ::CreateFileW(nativeOf(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
            nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const std::error_code error = lastSystemError();
            if (::GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return error;
        }
        handle_ = handle;
        path_ = path;
        return {};
#else
        const QByteArray native = nativeOf(path);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return lastSystemError();
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const std::error_code error = lastSystemError();
            ::close(fd);
            ::unlink(native.constData());
            return error;
        }
        // A cleaner that came between the open and the lock may have removed the name: then the
        // file is no longer there to be renamed, and another name is taken.
        struct stat status { };
        if (::fstat(fd, &status) != 0 || status.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        handle_ = fd;
        path_ = path;
        return {};
#endif
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code StagedFile::write(QByteArrayView data)
{
    if (handle_ == kNoHandle)
        return std::make_error_code(std::errc::bad_file_descriptor);
    synced_ = false;
    const char *next = data.data();
    qsizetype left = data.size();
    while (left > 0) {
#ifdef _WIN32
        DWORD written = 0;
        const DWORD piece = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        if (!::WriteFile(handle_, next, piece, &written, nullptr))
            return lastSystemError();
        if (written == 0)
            return std::error_code(ERROR_HANDLE_DISK_FULL, std::system_category());
#else
        const ssize_t written = ::write(handle_, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errorOrIo(lastSystemError());
        }
        // A write that takes nothing has hit the end of the room on the disk.
        if (written == 0)
            return std::make_error_code(std::errc::no_space_on_device);
#endif
        next += written;
        left -= written;
    }
    return {};
}

std::error_code StagedFile::sync()
{
    if (handle_ == kNoHandle)
        return std::make_error_code(std::errc::bad_file_descriptor);
#ifdef _WIN32
    if (!::FlushFileBuffers(handle_))
        return lastSystemError();
#else
    if (::fsync(handle_) != 0)
        return errorOrIo(lastSystemError());
#endif
    synced_ = true;
    return {};
}

std::error_code StagedFile::takeOwnerAndModeOf([[maybe_unused]] const QString &like)
{
#ifdef _WIN32
    return {};
#else
    if (handle_ == kNoHandle)
        return std::make_error_code(std::errc::bad_file_descriptor);
    struct stat old { };
    if (::stat(nativeOf(like).constData(), &old) != 0)
        return errorOrIo(lastSystemError());
    struct stat mine { };
    if (::fstat(handle_, &mine) != 0)
        return errorOrIo(lastSystemError());
    std::error_code error;
    const bool ownerDiffers = mine.st_uid != old.st_uid || mine.st_gid != old.st_gid;
    if (ownerDiffers && ::fchown(handle_, old.st_uid, old.st_gid) != 0) {
        // A user who is not the owner may still keep the group, when it is one of theirs.
        error = lastSystemError();
        if (mine.st_gid != old.st_gid)
            if (::fchown(handle_, static_cast<uid_t>(-1), old.st_gid) != 0) {
                // The group stays this user's as well; the error above already says so.
            }
    }
    // The mode after the owner: changing the owner clears the set-id bits.
    if ((ownerDiffers || (mine.st_mode & 07777) != (old.st_mode & 07777)) && ::fchmod(handle_, old.st_mode & 07777) != 0
        && !error)
        error = lastSystemError();
    return error;
#endif
}

std::error_code StagedFile::takeOwnerOf([[maybe_unused]] const QString &folder)
{
#ifdef _WIN32
    return {};
#else
    if (handle_ == kNoHandle)
        return std::make_error_code(std::errc::bad_file_descriptor);
    if (::geteuid() != 0)
        return {};
    struct stat owner { };
    if (::stat(nativeOf(folder).constData(), &owner) != 0)
        return errorOrIo(lastSystemError());
    if (owner.st_uid == 0 && owner.st_gid == 0)
        return {};
    if (::fchown(handle_, owner.st_uid, owner.st_gid) != 0)
        return errorOrIo(lastSystemError());
    return {};
#endif
}

std::error_code StagedFile::replace(const QString &target)
{
    if (path_.isEmpty())
        return std::make_error_code(std::errc::bad_file_descriptor);
#ifdef _WIN32
    // Windows renames only closed files. ReplaceFileW keeps the old file's attributes and security;
    // a missing target is a plain move.
    if (const std::error_code error = closeHandle())
        return error;
    const std::wstring from = nativeOf(path_);
    const std::wstring to = nativeOf(target);
    BOOL done = FALSE;
    if (::GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // A file another program holds cannot be replaced; asking anyway makes some versions of the
        // call leave a temporary file of their own in the folder at each try.
        if (isHeldOpenByAnother(target))
            return std::error_code(ERROR_SHARING_VIOLATION, std::system_category());
        done = ::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    } else
        done = ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!done)
        return lastSystemError();
#else
    if (::rename(nativeOf(path_).constData(), nativeOf(target).constData()) != 0)
        return errorOrIo(lastSystemError());
    // The lock goes with the handle; the file has its final name now, so no cleaner looks at it.
    // When its data went to the disk at sync(), a failing close changes nothing of what is in
    // place and the replace is done; without the sync, the close is the last word on the data.
    const bool synced = synced_;
    const std::error_code closed = closeHandle();
    if (closed && !synced) {
        path_.clear();
        return closed;
    }
#endif
    path_.clear();
    return {};
}

namespace {

// Removes the staging file at path when no running program holds it.
bool removeWhenStale(const QString &path)
{
#ifdef _WIN32
    // A file another run still writes is open without shared deletion and stays.
    return ::DeleteFileW(nativeOf(path).c_str());
#else
    const QByteArray native = nativeOf(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status { };
    const bool removed = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::unlink(native.constData()) == 0;
    ::close(fd);
    return removed;
#endif
}

} // namespace

QStringList removeStaleStagingFiles(const QStringList &folders)
{
    // Every read and save runs this in the mod's folders, which may hold many files of other mods:
    // only the names are looked at, nothing is sorted, and only a staging name is opened (and then
    // checked to be a regular file).
    QStringList removed;
    for (const QString &folder : folders) {
#ifdef _WIN32
        QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (isStagingName(entries.fileName()) && removeWhenStale(path))
                removed << path;
        }
#else
        // The plain listing: Qt's costs as much as the rest of a small save.
        DIR *dir = ::opendir(nativeOf(folder).constData());
        if (!dir)
            continue;
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.' || !std::strstr(entry->d_name, ".zarn-"))
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            if (isStagingName(name) && removeWhenStale(prefix + name))
                removed << prefix + name;
        }
        ::closedir(dir);
#endif
    }
    return removed;
}

} // namespace zarn

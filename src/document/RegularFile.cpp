#include "document/RegularFile.h"

#include "document/Errors.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <limits>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarn {

namespace {

std::function<std::error_code(const QString &)> &readFault()
{
    static std::function<std::error_code(const QString &)> fault;
    return fault;
}

FileProblem readProblem(const QString &path, FileCause cause)
{
    return FileProblem {path, cause, 0, FileAction::read};
}

#ifdef _WIN32
std::wstring nativeOf(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}
#else
// What kind of thing a file mode stands for, as far as a document cares.
std::optional<FileCause> refusalOf(mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    return S_ISDIR(mode) ? FileCause::inTheWay : FileCause::notRegular;
}
#endif

} // namespace

void setReadFaultForTests(std::function<std::error_code(const QString &path)> fault)
{
    readFault() = std::move(fault);
}

RegularFile::~RegularFile()
{
#ifdef _WIN32
    if (handle_)
        ::CloseHandle(handle_);
#else
    if (fd_ >= 0)
        ::close(fd_);
#endif
}

std::optional<FileProblem> RegularFile::open(const QString &path, qint64 maxBytes)
{
    path_ = path;
    maxBytes_ = maxBytes;
    readSoFar_ = 0;
#ifdef _WIN32
    // Backup semantics let a folder open too, so that it is named as a folder; sharing everything
    // keeps the game and editors free to go on with the file.
    const HANDLE handle
        = ::CreateFileW(nativeOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return fileProblemAt(path, lastSystemError(), FileAction::read);
    handle_ = handle;
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return readProblem(path, FileCause::notRegular);
    BY_HANDLE_FILE_INFORMATION information {};
    if (!::GetFileInformationByHandle(handle, &information))
        return fileProblemAt(path, lastSystemError(), FileAction::read);
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return readProblem(path, FileCause::inTheWay);
    size_ = (static_cast<qint64>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
#else
    // O_NONBLOCK keeps a FIFO from holding the open until a writer comes; what was opened is then
    // looked at on the open file itself, so nothing put in its place in between slips through.
    const QByteArray native = QFile::encodeName(path);
    fd_ = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status { };
    if (fd_ < 0) {
        // A socket cannot be opened at all: it is named for what it is, not by the error.
        const std::error_code error = lastSystemError();
        if (::stat(native.constData(), &status) == 0)
            if (const std::optional<FileCause> refusal = refusalOf(status.st_mode))
                return readProblem(path, *refusal);
        return fileProblemAt(path, error, FileAction::read);
    }
    if (::fstat(fd_, &status) != 0)
        return fileProblemAt(path, lastSystemError(), FileAction::read);
    if (const std::optional<FileCause> refusal = refusalOf(status.st_mode))
        return readProblem(path, *refusal);
    size_ = status.st_size;
#endif
    if (size_ > maxBytes_)
        return readProblem(path, FileCause::tooLarge);
    return std::nullopt;
}

qint64 RegularFile::read(char *buffer, qint64 capacity)
{
    if (const auto &fault = readFault()) {
        if (const std::error_code error = fault(path_))
            throw FileError(fileProblemAt(path_, error, FileAction::read).describe());
    }
    // One byte past the limit tells that the file is too large.
    const qint64 wanted = std::min(capacity, maxBytes_ + 1 - readSoFar_);
    qint64 got = 0;
#ifdef _WIN32
    DWORD done = 0;
    if (!::ReadFile(handle_, buffer, static_cast<DWORD>(std::min<qint64>(wanted, 1 << 30)), &done, nullptr))
        throw FileError(fileProblemAt(path_, lastSystemError(), FileAction::read).describe());
    got = done;
#else
    for (;;) {
        const ssize_t done = ::read(fd_, buffer, static_cast<size_t>(wanted));
        if (done >= 0) {
            got = done;
            break;
        }
        if (errno != EINTR) {
            const std::error_code error = lastSystemError();
            throw FileError(
                fileProblemAt(path_, error ? error : std::make_error_code(std::errc::io_error), FileAction::read)
                    .describe());
        }
    }
#endif
    readSoFar_ += got;
    if (readSoFar_ > maxBytes_)
        throw FileError(readProblem(path_, FileCause::tooLarge).describe());
    return got;
}

QByteArray RegularFile::readAll(qint64 atMost)
{
    // A byte beyond the size the file had: most files end there, and the read that tells so then
    // needs no larger buffer, nor a copy of this one.
    QByteArray bytes(std::min(size_ + 1, atMost), Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // A file that grew since the open is read on, up to the limit.
            if (filled >= atMost)
                break;
            bytes.resize(std::min(atMost, filled + (qint64(1) << 16)));
        }
        const qint64 got = read(bytes.data() + filled, bytes.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

QByteArray readRegularBytes(const QString &path, qint64 atMost)
{
    // Only atMost bytes are read, so the file's size is no reason to refuse it: the caller decides
    // what a longer file means.
    RegularFile file;
    if (const std::optional<FileProblem> problem = file.open(path, std::numeric_limits<qint64>::max() / 2))
        throw FileError(problem->describe());
    return file.readAll(atMost);
}

std::optional<FileProblem> notReplaceableAt(const QString &path, bool *exists)
{
    if (exists)
        *exists = false;
    const auto problem = [&path](FileCause cause) { return FileProblem {path, cause, 0, FileAction::write}; };
#ifdef _WIN32
    const DWORD attributes = ::GetFileAttributesW(nativeOf(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    if (exists)
        *exists = true;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return problem(FileCause::inTheWay);
    // A device name (NUL, CON) or a pipe answers as a file of another type once opened.
    const HANDLE handle = ::CreateFileW(nativeOf(path).c_str(), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt; // the replace names its own failure
    const DWORD type = ::GetFileType(handle);
    ::CloseHandle(handle);
    if (type != FILE_TYPE_DISK)
        return problem(FileCause::notRegular);
    return std::nullopt;
#else
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    if (exists)
        *exists = true;
    if (const std::optional<FileCause> refusal = refusalOf(status.st_mode))
        return problem(*refusal);
    return std::nullopt;
#endif
}

} // namespace zarn

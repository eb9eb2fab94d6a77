#include "document/WriteLock.h"

#include "document/FileProblem.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zarn {

namespace {

constexpr qint64 kPauseMs = 20;

#ifdef _WIN32
const QString kLockFileName = QStringLiteral(".lock.zarn-0");
#endif

} // namespace

WriteLock::WriteLock(const QString &folder, std::chrono::milliseconds patience)
    : folder_(folder)
{
    const QDeadlineTimer deadline(patience);
#ifdef _WIN32
    const std::wstring path = QDir::toNativeSeparators(QDir(folder).filePath(kLockFileName)).toStdWString();
    for (;;) {
        const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
            FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            handle_ = handle;
            state_ = State::taken;
            return;
        }
        const DWORD code = ::GetLastError();
        error_ = lastSystemError();
        // A lock file held open by another writer is a wait, and so is one whose deletion is still
        // pending (another program had it open when its writer let go). A folder this user may not
        // write fails at once, and the save then names the real cause.
        const bool pendingDeletion
            = code == ERROR_ACCESS_DENIED && ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (code != ERROR_SHARING_VIOLATION && code != ERROR_LOCK_VIOLATION && !pendingDeletion) {
            state_ = State::failed;
            return;
        }
        if (deadline.hasExpired()) {
            state_ = State::busy;
            return;
        }
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 1, kPauseMs)));
    }
#else
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = lastSystemError();
        state_ = State::failed;
        return;
    }
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            state_ = State::taken;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = lastSystemError();
            state_ = State::failed;
            return;
        }
        if (deadline.hasExpired()) {
            error_ = std::make_error_code(std::errc::resource_unavailable_try_again);
            state_ = State::busy;
            return;
        }
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 1, kPauseMs)));
    }
#endif
}

WriteLock::~WriteLock()
{
#ifdef _WIN32
    if (handle_)
        ::CloseHandle(handle_);
#else
    if (fd_ >= 0)
        ::close(fd_); // the lock ends with the descriptor
#endif
}

} // namespace zarn

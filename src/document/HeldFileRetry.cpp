#include "document/HeldFileRetry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarn {

bool isHeldOpenByAnother(const QString &path)
{
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    const DWORD flags = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FILE_FLAG_BACKUP_SEMANTICS : FILE_ATTRIBUTE_NORMAL;
    const HANDLE probe = ::CreateFileW(
        native.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING, flags, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        return false;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
#else
    (void)path;
    return false;
#endif
}

bool retryWhileHeld(const QString &path, const std::function<bool()> &attempt,
    const std::function<bool(const QString &)> &isHeld, std::chrono::milliseconds patience)
{
    constexpr qint64 kPauseMs = 50;
    const QDeadlineTimer deadline(patience);
    bool seenHeld = false;
    for (;;) {
        if (attempt())
            return true;
        if (!isHeld(path)) {
            // A holder seen before may have let go between the failed attempt and the look: the
            // file is free now, so it gets one more attempt. A file never seen held failed for
            // another reason, which is reported at once.
            return seenHeld && attempt();
        }
        if (deadline.hasExpired())
            return false;
        seenHeld = true;
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 1, kPauseMs)));
    }
}

} // namespace zarn

#pragma once

#include <QString>
#include <chrono>
#include <system_error>

namespace zarn {

// How long a writer waits for another one to finish before it gives up.
inline constexpr std::chrono::milliseconds kWriteLockPatience {5000};

// The lock that lets one writer at a time change the mod's files in a game folder: a save holds it
// from its check of the files on disk until its last rename, an install for its whole replace, so
// two writers never both succeed with one change lost. It is an advisory lock on the folder itself
// on Linux (flock) and an exclusive open of a hidden lock file in it on Windows, deleted on close;
// both end with the process, so a killed writer never leaves the folder locked. The lock file on
// Windows follows the staging pattern, so it is never mistaken for a file of the mod.
class WriteLock {
public:
    enum class State { taken, busy, failed };

    // Takes the lock of the folder, waiting for another writer at most `patience`.
    explicit WriteLock(const QString &folder, std::chrono::milliseconds patience = kWriteLockPatience);
    ~WriteLock();
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    State state() const { return state_; }
    bool isTaken() const { return state_ == State::taken; }
    // Why the lock could not be taken, when it failed.
    std::error_code error() const { return error_; }
    const QString &folder() const { return folder_; }

private:
    State state_ = State::failed;
    std::error_code error_;
    QString folder_;
#ifdef _WIN32
    void *handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace zarn

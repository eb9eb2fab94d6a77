#pragma once

// A POSIX resource limit: there is none like it on Windows.
#ifndef _WIN32

#include <csignal>
#include <sys/resource.h>

namespace zarn::test {

// Writes of this process past this many bytes fail with EFBIG while the guard lives, even for root;
// SIGXFSZ is ignored so that the write reports the error instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool active() const { return active_; }

private:
    rlimit saved_ {};
    void (*savedHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

} // namespace zarn::test
#endif

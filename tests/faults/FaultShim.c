// A library preloaded into a program under test (LD_PRELOAD) that fails one file call with a chosen
// error: the Nth call of one kind on a file under the given folders. Configured by the environment:
//
//   ZARN_FAULT_UNDER  folders, separated by ':'; only calls on files under them count
//   ZARN_FAULT_OP     the kind of call to fail: write, read, open (for writing), openread, close (of
//                     a file open for writing), fsync, fdatasync, rename, link
//   ZARN_FAULT_AT     which call of that kind fails, counted from 1 (0 or unset: none)
//   ZARN_FAULT_ERRNO  EIO, ENOSPC or a number; KILL ends the process with SIGKILL instead, just
//                     before the call is made, as a power cut or an impatient player would
//   ZARN_FAULT_COUNT  a file that receives, at exit, how many calls of each kind counted, and which
//                     call was failed on what path; a sweep reads it to know the range of N
//
// Each process counts its own calls and writes the file when it ends: watch one program at a time,
// not a script that starts several.
//
// Every call of a kind is counted, whatever its entry point (write, pwrite, writev, sendfile and
// copy_file_range into a file all count as writes), so that a sweep reaches each way the program
// and its libraries have of touching a file. The calls are made as plain system calls: nothing here
// calls back into the C library's file functions (no recursion, no locks, no allocation), so the
// hooks are as safe in a signal handler or in another library's start-up as the calls they replace.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define EXPORT __attribute__((visibility("default")))

enum op { op_write, op_read, op_open, op_openread, op_close, op_fsync, op_fdatasync, op_rename, op_link, op_count };
static const char *const op_names[op_count]
    = {"write", "read", "open", "openread", "close", "fsync", "fdatasync", "rename", "link"};

#define MAX_FOLDERS 8
#define PATH_BYTES 4096

static int ready;
static char folders[MAX_FOLDERS][PATH_BYTES];
static size_t folder_sizes[MAX_FOLDERS];
static int folder_count;
static int fault_op = -1;
static long fault_at;
static int fault_errno = EIO;
static int fault_kills; // the chosen call is not failed but never made: the process dies first
static char count_file[PATH_BYTES];
static long counts[op_count];
static int fault_done;
static char fault_path[PATH_BYTES];
static __thread int busy __attribute__((tls_model("initial-exec")));

static void add_folder(const char *start, size_t size)
{
    if (size == 0 || size >= PATH_BYTES || folder_count >= MAX_FOLDERS)
        return;
    char given[PATH_BYTES];
    memcpy(given, start, size);
    given[size] = '\0';
    // The kernel names files by their real path (/proc/self/fd), the program by the one it was given:
    // both forms count.
    char resolved[PATH_BYTES];
    const char *forms[2] = {given, realpath(given, resolved)};
    for (int i = 0; i < 2; ++i) {
        if (!forms[i] || folder_count >= MAX_FOLDERS)
            continue;
        size_t length = strlen(forms[i]);
        while (length > 1 && forms[i][length - 1] == '/')
            --length;
        if (i == 1 && length == folder_sizes[folder_count - 1]
            && memcmp(forms[1], folders[folder_count - 1], length) == 0)
            continue;
        memcpy(folders[folder_count], forms[i], length);
        folders[folder_count][length] = '\0';
        folder_sizes[folder_count++] = length;
    }
}

__attribute__((constructor)) static void read_configuration(void)
{
    const char *under = getenv("ZARN_FAULT_UNDER");
    if (under) {
        const char *start = under;
        for (const char *p = under;; ++p) {
            if (*p == ':' || *p == '\0') {
                add_folder(start, (size_t)(p - start));
                start = p + 1;
            }
            if (*p == '\0')
                break;
        }
    }
    const char *op = getenv("ZARN_FAULT_OP");
    for (int i = 0; op && i < op_count; ++i)
        if (strcmp(op, op_names[i]) == 0)
            fault_op = i;
    const char *at = getenv("ZARN_FAULT_AT");
    fault_at = at ? strtol(at, NULL, 10) : 0;
    const char *code = getenv("ZARN_FAULT_ERRNO");
    if (code && strcmp(code, "ENOSPC") == 0)
        fault_errno = ENOSPC;
    else if (code && strcmp(code, "KILL") == 0)
        fault_kills = 1;
    else if (code && strcmp(code, "EIO") != 0 && strtol(code, NULL, 10) > 0)
        fault_errno = (int)strtol(code, NULL, 10);
    const char *count = getenv("ZARN_FAULT_COUNT");
    if (count && strlen(count) < PATH_BYTES)
        strcpy(count_file, count);
    ready = 1;
}

static int is_under(const char *path)
{
    for (int i = 0; i < folder_count; ++i)
        if (strncmp(path, folders[i], folder_sizes[i]) == 0
            && (path[folder_sizes[i]] == '/' || path[folder_sizes[i]] == '\0'))
            return 1;
    return 0;
}

static size_t put_number(char *out, long value)
{
    char digits[24];
    size_t n = 0;
    int negative = value < 0;
    unsigned long v = negative ? (unsigned long)(-value) : (unsigned long)value;
    do {
        digits[n++] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    size_t used = 0;
    if (negative)
        out[used++] = '-';
    while (n)
        out[used++] = digits[--n];
    out[used] = '\0';
    return used;
}

// The path of an open file, as the kernel names it; false for a descriptor that is no file.
static int fd_path(int fd, char *out)
{
    char link[32] = "/proc/self/fd/";
    put_number(link + 14, fd);
    const long got = syscall(SYS_readlinkat, AT_FDCWD, link, out, PATH_BYTES - 1);
    if (got <= 0 || out[0] != '/')
        return 0;
    out[got] = '\0';
    static const char deleted[] = " (deleted)";
    const size_t tail = sizeof deleted - 1;
    if ((size_t)got > tail && strcmp(out + got - tail, deleted) == 0)
        out[got - tail] = '\0';
    return 1;
}

// A path as given to an *at call, made absolute (lexically: the file may not exist yet).
static int full_path(int dirfd, const char *path, char *out)
{
    if (!path)
        return 0;
    const size_t size = strlen(path);
    if (path[0] == '/') {
        if (size >= PATH_BYTES)
            return 0;
        memcpy(out, path, size + 1);
        return 1;
    }
    size_t base;
    if (dirfd == AT_FDCWD) {
        if (syscall(SYS_getcwd, out, PATH_BYTES) <= 0)
            return 0;
        base = strlen(out);
    } else {
        if (!fd_path(dirfd, out))
            return 0;
        base = strlen(out);
    }
    if (base + 1 + size >= PATH_BYTES)
        return 0;
    out[base] = '/';
    memcpy(out + base + 1, path, size + 1);
    return 1;
}

// Counts a call of this kind on this path; true when it is the one to fail.
static int counts_and_fails(enum op kind, const char *path)
{
    if (!is_under(path))
        return 0;
    const long n = __atomic_add_fetch(&counts[kind], 1, __ATOMIC_SEQ_CST);
    if ((int)kind != fault_op || n != fault_at)
        return 0;
    if (fault_kills)
        syscall(SYS_kill, syscall(SYS_getpid), SIGKILL);
    if (!__atomic_exchange_n(&fault_done, 1, __ATOMIC_SEQ_CST)) {
        const size_t size = strlen(path);
        memcpy(fault_path, path, size < PATH_BYTES ? size + 1 : PATH_BYTES - 1);
    }
    return 1;
}

// While a hook looks at a call, any call it makes itself passes straight through (there are none
// today: everything above is a system call or a string function).
static int fd_call_fails(enum op kind, int fd)
{
    if (!ready || busy || folder_count == 0)
        return 0;
    ++busy;
    char path[PATH_BYTES];
    const int fails = fd_path(fd, path) && counts_and_fails(kind, path);
    --busy;
    return fails;
}

static int path_call_fails(enum op kind, int dirfd, const char *path)
{
    if (!ready || busy || folder_count == 0)
        return 0;
    ++busy;
    char full[PATH_BYTES];
    const int fails = full_path(dirfd, path, full) && counts_and_fails(kind, full);
    --busy;
    return fails;
}

static long fail(void)
{
    errno = fault_errno;
    return -1;
}

// ---- writes

EXPORT ssize_t write(int fd, const void *data, size_t size)
{
    if (fd_call_fails(op_write, fd))
        return fail();
    return syscall(SYS_write, fd, data, size);
}

EXPORT ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
{
    if (fd_call_fails(op_write, fd))
        return fail();
    return syscall(SYS_pwrite64, fd, data, size, offset);
}

EXPORT ssize_t pwrite64(int fd, const void *data, size_t size, off_t offset)
{
    return pwrite(fd, data, size, offset);
}

EXPORT ssize_t writev(int fd, const struct iovec *pieces, int count)
{
    if (fd_call_fails(op_write, fd))
        return fail();
    return syscall(SYS_writev, fd, pieces, count);
}

static ssize_t positioned_writev(int fd, const struct iovec *pieces, int count, off_t offset, int flags)
{
    if (fd_call_fails(op_write, fd))
        return fail();
    // The kernel takes the offset in two halves.
    return syscall(SYS_pwritev2, fd, pieces, count, (unsigned long)offset, 0UL, flags);
}

EXPORT ssize_t pwritev(int fd, const struct iovec *pieces, int count, off_t offset)
{
    return positioned_writev(fd, pieces, count, offset, 0);
}

EXPORT ssize_t pwritev64(int fd, const struct iovec *pieces, int count, off_t offset)
{
    return positioned_writev(fd, pieces, count, offset, 0);
}

EXPORT ssize_t pwritev2(int fd, const struct iovec *pieces, int count, off_t offset, int flags)
{
    return positioned_writev(fd, pieces, count, offset, flags);
}

// A copy inside the kernel writes one file and reads another: it counts as both.
static int copy_fails(int from, int to)
{
    const int write_fails = fd_call_fails(op_write, to);
    const int read_fails = fd_call_fails(op_read, from);
    return write_fails || read_fails;
}

EXPORT ssize_t sendfile(int to, int from, off_t *offset, size_t size)
{
    if (copy_fails(from, to))
        return fail();
    return syscall(SYS_sendfile, to, from, offset, size);
}

EXPORT ssize_t sendfile64(int to, int from, off_t *offset, size_t size)
{
    return sendfile(to, from, offset, size);
}

EXPORT ssize_t copy_file_range(int from, off_t *from_offset, int to, off_t *to_offset, size_t size, unsigned flags)
{
    if (copy_fails(from, to))
        return fail();
    return syscall(SYS_copy_file_range, from, from_offset, to, to_offset, size, flags);
}

// ---- reads

EXPORT ssize_t read(int fd, void *data, size_t size)
{
    if (fd_call_fails(op_read, fd))
        return fail();
    return syscall(SYS_read, fd, data, size);
}

EXPORT ssize_t __read_chk(int fd, void *data, size_t size, size_t room)
{
    (void)room;
    return read(fd, data, size);
}

EXPORT ssize_t pread(int fd, void *data, size_t size, off_t offset)
{
    if (fd_call_fails(op_read, fd))
        return fail();
    return syscall(SYS_pread64, fd, data, size, offset);
}

EXPORT ssize_t pread64(int fd, void *data, size_t size, off_t offset)
{
    return pread(fd, data, size, offset);
}

EXPORT ssize_t __pread_chk(int fd, void *data, size_t size, off_t offset, size_t room)
{
    (void)room;
    return pread(fd, data, size, offset);
}

EXPORT ssize_t __pread64_chk(int fd, void *data, size_t size, off_t offset, size_t room)
{
    (void)room;
    return pread(fd, data, size, offset);
}

EXPORT ssize_t readv(int fd, const struct iovec *pieces, int count)
{
    if (fd_call_fails(op_read, fd))
        return fail();
    return syscall(SYS_readv, fd, pieces, count);
}

static ssize_t positioned_readv(int fd, const struct iovec *pieces, int count, off_t offset, int flags)
{
    if (fd_call_fails(op_read, fd))
        return fail();
    return syscall(SYS_preadv2, fd, pieces, count, (unsigned long)offset, 0UL, flags);
}

EXPORT ssize_t preadv(int fd, const struct iovec *pieces, int count, off_t offset)
{
    return positioned_readv(fd, pieces, count, offset, 0);
}

EXPORT ssize_t preadv64(int fd, const struct iovec *pieces, int count, off_t offset)
{
    return positioned_readv(fd, pieces, count, offset, 0);
}

EXPORT ssize_t preadv2(int fd, const struct iovec *pieces, int count, off_t offset, int flags)
{
    return positioned_readv(fd, pieces, count, offset, flags);
}

// ---- opens: for writing (what may create, change or empty a file) and for reading a file

static enum op open_kind(int flags)
{
    if ((flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0)
        return op_open;
    // A folder opened to list it, or a path held without opening the file, is no read of a file.
    if ((flags & (O_PATH | O_DIRECTORY)) != 0)
        return op_count;
    return op_openread;
}

static int open_at(int dirfd, const char *path, int flags, mode_t mode)
{
    const enum op kind = open_kind(flags);
    if (kind != op_count && path_call_fails(kind, dirfd, path))
        return (int)fail();
    return (int)syscall(SYS_openat, dirfd, path, flags, mode);
}

// The mode argument is there only when the call may create a file.
#define MODE_ARGUMENT(flags)                                                                                           \
    mode_t mode = 0;                                                                                                   \
    if ((flags) & (O_CREAT | __O_TMPFILE)) {                                                                           \
        va_list rest;                                                                                                  \
        va_start(rest, flags);                                                                                         \
        mode = (mode_t)va_arg(rest, int);                                                                              \
        va_end(rest);                                                                                                  \
    }

EXPORT int open(const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags)
    return open_at(AT_FDCWD, path, flags, mode);
}

EXPORT int open64(const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags)
    return open_at(AT_FDCWD, path, flags | O_LARGEFILE, mode);
}

EXPORT int openat(int dirfd, const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags)
    return open_at(dirfd, path, flags, mode);
}

EXPORT int openat64(int dirfd, const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags)
    return open_at(dirfd, path, flags | O_LARGEFILE, mode);
}

EXPORT int __open_2(const char *path, int flags)
{
    return open_at(AT_FDCWD, path, flags, 0);
}

EXPORT int __open64_2(const char *path, int flags)
{
    return open_at(AT_FDCWD, path, flags | O_LARGEFILE, 0);
}

EXPORT int __openat_2(int dirfd, const char *path, int flags)
{
    return open_at(dirfd, path, flags, 0);
}

EXPORT int __openat64_2(int dirfd, const char *path, int flags)
{
    return open_at(dirfd, path, flags | O_LARGEFILE, 0);
}

EXPORT int creat(const char *path, mode_t mode)
{
    return open_at(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

EXPORT int creat64(const char *path, mode_t mode)
{
    return open_at(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC | O_LARGEFILE, mode);
}

// ---- close, of a file open for writing: where a file system may report a failed write-back

EXPORT int close(int fd)
{
    int failing = 0;
    if (ready && !busy && folder_count > 0) {
        struct stat status;
        const long flags = syscall(SYS_fcntl, fd, F_GETFL);
        if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY && (flags & O_PATH) == 0
            && syscall(SYS_fstat, fd, &status) == 0 && S_ISREG(status.st_mode))
            failing = fd_call_fails(op_close, fd);
    }
    // The descriptor is gone after a failed close too, as Linux does it.
    const long result = syscall(SYS_close, fd);
    if (failing)
        return (int)fail();
    return (int)result;
}

// ---- syncs

EXPORT int fsync(int fd)
{
    if (fd_call_fails(op_fsync, fd))
        return (int)fail();
    return (int)syscall(SYS_fsync, fd);
}

EXPORT int fdatasync(int fd)
{
    if (fd_call_fails(op_fdatasync, fd))
        return (int)fail();
    return (int)syscall(SYS_fdatasync, fd);
}

// ---- names put in place: a rename counts when either name is under the folders

static int rename_fails(int from_dir, const char *from, int to_dir, const char *to)
{
    if (!ready || busy || folder_count == 0)
        return 0;
    ++busy;
    char full[PATH_BYTES];
    int fails;
    if (full_path(to_dir, to, full) && is_under(full))
        fails = counts_and_fails(op_rename, full);
    else
        fails = full_path(from_dir, from, full) && counts_and_fails(op_rename, full);
    --busy;
    return fails;
}

EXPORT int renameat2(int from_dir, const char *from, int to_dir, const char *to, unsigned flags)
{
    if (rename_fails(from_dir, from, to_dir, to))
        return (int)fail();
    return (int)syscall(SYS_renameat2, from_dir, from, to_dir, to, flags);
}

EXPORT int renameat(int from_dir, const char *from, int to_dir, const char *to)
{
    return renameat2(from_dir, from, to_dir, to, 0);
}

EXPORT int rename(const char *from, const char *to)
{
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0);
}

EXPORT int linkat(int from_dir, const char *from, int to_dir, const char *to, int flags)
{
    if (path_call_fails(op_link, to_dir, to))
        return (int)fail();
    return (int)syscall(SYS_linkat, from_dir, from, to_dir, to, flags);
}

EXPORT int link(const char *from, const char *to)
{
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

// ---- the counts, for the sweep

static void put(int fd, const char *text)
{
    size_t left = strlen(text);
    while (left > 0) {
        const long done = syscall(SYS_write, fd, text, left);
        if (done <= 0)
            return;
        text += done;
        left -= (size_t)done;
    }
}

__attribute__((destructor)) static void write_counts(void)
{
    if (!count_file[0])
        return;
    busy = 1;
    const int fd = (int)syscall(SYS_openat, AT_FDCWD, count_file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    char number[24];
    for (int i = 0; i < op_count; ++i) {
        put(fd, op_names[i]);
        put(fd, " ");
        put_number(number, __atomic_load_n(&counts[i], __ATOMIC_SEQ_CST));
        put(fd, number);
        put(fd, "\n");
    }
    if (__atomic_load_n(&fault_done, __ATOMIC_SEQ_CST)) {
        put(fd, "fault ");
        put(fd, op_names[fault_op]);
        put(fd, " ");
        put_number(number, fault_at);
        put(fd, number);
        put(fd, " ");
        put(fd, fault_path);
        put(fd, "\n");
    }
    syscall(SYS_close, fd);
}

/*
 * Merges one folder tree into another, replacing files one at a time. Each file is first copied to
 * a temporary name beside its target and then renamed over it, so the target keeps its old content
 * until the new one is complete. Settings files that already exist are also synced and, if their
 * content differs, backed up before the rename. The first failure ends the whole merge and is kept
 * in Merge::problem, which mergeFolder passes on. Files merged before that stay in place.
 */
#include "install/FolderMerge.h"

#include "document/HeldFileRetry.h"
#include "install/FileSystemPath.h"

#include <QRandomGenerator>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zarn {

namespace fs = std::filesystem;

bool isBackedUpFile(const QString &fileName)
{
    // The match is exact, letter case included, and expects a bare file name without folders.
    return fileName == QLatin1String("mod_zarn.json") || fileName == QLatin1String("skinLoader.json");
}

namespace {

std::error_code systemCopy(const fs::path &from, const fs::path &to)
{
    // With copy_options::none an existing target is an error, so a copy never overwrites anything.
    // A false result without an error code is turned into io_error, or it would look like success.
    std::error_code ec;
    if (!fs::copy_file(from, to, fs::copy_options::none, ec) && !ec)
        ec = std::make_error_code(std::errc::io_error);
    return ec;
}

// Puts the file's data on disk before it is renamed over an older one (the player's settings).
std::error_code syncFile(const fs::path &path)
{
#ifdef _WIN32
    // Flushing needs a handle with write access; the file is ours, just copied.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastSystemError();
    std::error_code error;
    // The error is fetched before CloseHandle runs, as that call may change the system's last
    // error. A failed close is reported only if the flush went well.
    if (::FlushFileBuffers(file) == 0)
        error = lastSystemError();
    if (::CloseHandle(file) == 0 && !error)
        error = lastSystemError();
    return error;
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return lastSystemError();
    std::error_code error;
    if (::fsync(fd) != 0)
        error = lastSystemError();
    // close may overwrite errno, so the fsync error was saved above and takes precedence.
    if (::close(fd) != 0 && !error)
        error = lastSystemError();
    return error;
#endif
}

QByteArray readAll(const fs::path &path, bool *ok)
{
    QFile file(fromFileSystemPath(path));
    *ok = file.open(QIODevice::ReadOnly);
    const QByteArray content = *ok ? file.readAll() : QByteArray();
    *ok = *ok && file.error() == QFileDevice::NoError;
    return content;
}

// A configuration file that already is the new one needs no backup: the backup of a repeated
// install keeps the settings from before the first.
bool sameContent(const fs::path &a, const fs::path &b)
{
    // If either file cannot be read, the two count as different, so the caller makes a backup
    // rather than skipping it.
    bool okA = false;
    bool okB = false;
    const QByteArray first = readAll(a, &okA);
    const QByteArray second = readAll(b, &okB);
    return okA && okB && first == second;
}

fs::path temporarySibling(const fs::path &target)
{
    // The name lies in the target's own folder because a rename cannot cross file systems.
    // "mod_zarn.json" becomes ".mod_zarn.json.zarn-" plus a random 64-bit number in base 36, which
    // makes a clash with a leftover file very unlikely.
    const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString name = QLatin1Char('.') + fromFileSystemPath(target.filename()) + QStringLiteral(".zarn-") + suffix;
    return target.parent_path() / toFileSystemPath(name);
}

// Carries out one merge; `problem` has a meaning only after folder() has returned false.
class Merge {
public:
    explicit Merge(const MergeHooks &hooks)
        : copy_(hooks.copyFile ? hooks.copyFile : systemCopy)
    {
    }

    // Merges the content of `from` into the existing folder `to`, calling itself for subfolders.
    // Files and folders found only in `to` are left alone.
    bool folder(const fs::path &from, const fs::path &to)
    {
        std::error_code ec;
        for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path source = it->path();
            const fs::path target = to / source.filename();
            // symlink_status does not follow links, so a link on either side is neither a folder
            // nor a regular file and ends in failInTheWay.
            const fs::file_status sourceStatus = fs::symlink_status(source, ec);
            if (ec)
                return fail(source, ec);
            const fs::file_status targetStatus = fs::symlink_status(target, ec);
            // A missing target is the normal case for new files, even when the call reports it as
            // an error, so only other errors count.
            if (ec && targetStatus.type() != fs::file_type::not_found)
                return fail(target, ec);
            ec.clear();
            if (fs::is_directory(sourceStatus)) {
                if (targetStatus.type() == fs::file_type::not_found) {
                    // create_directory also returns false, without an error, when the folder has
                    // appeared since the check; fail() then reports io_error.
                    if (!fs::create_directory(target, ec) || ec)
                        return fail(target, ec);
                } else if (!fs::is_directory(targetStatus)) {
                    return failInTheWay(target); // a file or a link where the mod has a folder
                }
                if (!folder(source, target))
                    return false;
            } else if (fs::is_regular_file(sourceStatus)) {
                const bool exists = targetStatus.type() != fs::file_type::not_found;
                if (exists && !fs::is_regular_file(targetStatus))
                    return failInTheWay(target); // a folder or a link where the mod has a file
                if (!file(source, target, exists))
                    return false;
            } else {
                return failInTheWay(source);
            }
        }
        // An error from opening or advancing the iterator ends the loop just as reaching the end
        // does, and only `ec` tells the two apart.
        return ec ? fail(from, ec) : true;
    }

    FileProblem problem;

private:
    bool fail(const fs::path &where, std::error_code ec)
    {
        // Some callers arrive with a false result but no error code, and a problem must not be
        // described by a code that means success.
        if (!ec)
            ec = std::make_error_code(std::errc::io_error);
        problem = fileProblemAt(fromFileSystemPath(where), ec);
        return false;
    }
    bool failInTheWay(const fs::path &where)
    {
        problem = FileProblem {fromFileSystemPath(where), FileCause::inTheWay};
        return false;
    }

    // Copies `from` to a fresh temporary name beside `to`, syncing it when asked.
    std::error_code stage(const fs::path &from, const fs::path &staged, bool sync)
    {
        std::error_code error = copy_(from, staged);
        if (!error && sync)
            error = syncFile(staged);
        // Removes a partly written copy, so after an error no temporary file should remain. The
        // removal's own error is dropped in favour of the first one.
        if (error) {
            std::error_code ignored;
            fs::remove(staged, ignored);
        }
        return error;
    }

    bool file(const fs::path &from, const fs::path &to, bool exists)
    {
        const bool isSettingsFile = isBackedUpFile(fromFileSystemPath(to.filename()));
        // The new content is staged before the backup is made, so a failed copy leaves both the
        // target and any earlier backup untouched.
        const fs::path staged = temporarySibling(to);
        // Synced only when it replaces an older file, which a power cut must not cost.
        if (const std::error_code error = stage(from, staged, isSettingsFile && exists))
            return fail(to, error);
        std::error_code ec;
        // The order of the conditions matters: backUp runs only for an existing settings file
        // whose content differs. When it fails it has already set `problem`, so only the staged
        // file is left to clear away.
        if (isSettingsFile && exists && !sameContent(from, to) && !backUp(to)) {
            fs::remove(staged, ec);
            return false;
        }
        if (const std::error_code error = replace(staged, to)) {
            fs::remove(staged, ec);
            return fail(to, error);
        }
        return true;
    }

    // Renames the staged file over the target, waiting a moment for a target held open.
    static std::error_code replace(const fs::path &staged, const fs::path &target)
    {
        // Cleared before each attempt, so the returned code belongs to the last rename tried.
        std::error_code ec;
        retryWhileHeld(fromFileSystemPath(target), [&] {
            ec.clear();
            fs::rename(staged, target, ec);
            return !ec;
        });
        return ec;
    }

    bool backUp(const fs::path &config)
    {
        fs::path backup = config;
        // Appends to the full name, giving "mod_zarn.json.bak". A regular file already there is
        // replaced by the rename below, while a folder or link in its place stops the merge.
        backup += ".bak";
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(backup, ec);
        if (status.type() != fs::file_type::not_found && !fs::is_regular_file(status))
            return failInTheWay(backup);
        const fs::path staged = temporarySibling(backup);
        std::error_code error;
        // The lambda stores the error and returns true on success. stage() clears away its failed
        // copy, so a further attempt can use the same temporary name. The backup is always synced,
        // as it is about to become the only copy of the old settings.
        if (!retryWhileHeld(fromFileSystemPath(config), [&] { return !(error = stage(config, staged, true)); }))
            return fail(backup, error);
        if ((error = replace(staged, backup))) {
            fs::remove(staged, ec);
            return fail(backup, error);
        }
        return true;
    }

    // Used for both mod files and backups, so a hook given by the caller sees every copy the merge
    // makes.
    std::function<std::error_code(const fs::path &, const fs::path &)> copy_;
};

} // namespace

bool mergeFolder(
    const QString &sourceFolder, const QString &targetFolder, const MergeHooks &hooks, FileProblem *problem)
{
    std::error_code ec;
    const fs::path target = toFileSystemPath(targetFolder);
    // Only the target is checked here; a missing source folder shows up as an iterator error in
    // folder(). This check follows links, so the target itself may be one, unlike the folders
    // below it.
    if (!fs::is_directory(target, ec)) {
        if (problem)
            *problem = FileProblem {targetFolder, FileCause::missing};
        return false;
    }
    Merge merge(hooks);
    const bool merged = merge.folder(toFileSystemPath(sourceFolder), target);
    if (!merged && problem)
        *problem = merge.problem;
    return merged;
}

} // namespace zarn

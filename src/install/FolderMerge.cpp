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
    return fileName == QLatin1String("mod_zarn.json") || fileName == QLatin1String("skinLoader.json");
}

namespace {

bool systemCopy(const fs::path &from, const fs::path &to)
{
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::none, ec) && !ec;
}

// Puts the file's data on disk before it is renamed over an older one (the player's settings).
bool syncFile(const fs::path &path)
{
#ifdef _WIN32
    // Flushing needs a handle with write access; the file is ours, just copied.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool synced = ::FlushFileBuffers(file) != 0;
    return ::CloseHandle(file) != 0 && synced;
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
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
    bool okA = false;
    bool okB = false;
    const QByteArray first = readAll(a, &okA);
    const QByteArray second = readAll(b, &okB);
    return okA && okB && first == second;
}

fs::path temporarySibling(const fs::path &target)
{
    const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString name = QLatin1Char('.') + fromFileSystemPath(target.filename()) + QStringLiteral(".zarn-") + suffix;
    return target.parent_path() / toFileSystemPath(name);
}

class Merge {
public:
    explicit Merge(const MergeHooks &hooks)
        : copy_(hooks.copyFile ? hooks.copyFile : systemCopy)
    {
    }

    bool folder(const fs::path &from, const fs::path &to)
    {
        std::error_code ec;
        for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path source = it->path();
            const fs::path target = to / source.filename();
            const fs::file_status sourceStatus = fs::symlink_status(source, ec);
            if (ec)
                return false;
            const fs::file_status targetStatus = fs::symlink_status(target, ec);
            if (ec && targetStatus.type() != fs::file_type::not_found)
                return false;
            ec.clear();
            if (fs::is_directory(sourceStatus)) {
                if (targetStatus.type() == fs::file_type::not_found) {
                    if (!fs::create_directory(target, ec) || ec)
                        return false;
                } else if (!fs::is_directory(targetStatus)) {
                    return false; // a file or a link where the mod has a folder
                }
                if (!folder(source, target))
                    return false;
            } else if (fs::is_regular_file(sourceStatus)) {
                const bool exists = targetStatus.type() != fs::file_type::not_found;
                if (exists && !fs::is_regular_file(targetStatus))
                    return false; // a folder or a link where the mod has a file
                if (!file(source, target, exists))
                    return false;
            } else {
                return false;
            }
        }
        return !ec;
    }

private:
    // Copies `from` to a fresh temporary name beside `to`, syncing it when asked.
    bool stage(const fs::path &from, const fs::path &staged, bool sync)
    {
        if (copy_(from, staged) && (!sync || syncFile(staged)))
            return true;
        std::error_code ec;
        fs::remove(staged, ec);
        return false;
    }

    bool file(const fs::path &from, const fs::path &to, bool exists)
    {
        const bool isSettingsFile = isBackedUpFile(fromFileSystemPath(to.filename()));
        const fs::path staged = temporarySibling(to);
        // Synced only when it replaces an older file, which a power cut must not cost.
        if (!stage(from, staged, isSettingsFile && exists))
            return false;
        std::error_code ec;
        if (isSettingsFile && exists && !sameContent(from, to) && !backUp(to)) {
            fs::remove(staged, ec);
            return false;
        }
        if (!replace(staged, to)) {
            fs::remove(staged, ec);
            return false;
        }
        return true;
    }

    // Renames the staged file over the target, waiting a moment for a target held open.
    static bool replace(const fs::path &staged, const fs::path &target)
    {
        return retryWhileHeld(fromFileSystemPath(target), [&] {
            std::error_code ec;
            fs::rename(staged, target, ec);
            return !ec;
        });
    }

    bool backUp(const fs::path &config)
    {
        fs::path backup = config;
        backup += ".bak";
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(backup, ec);
        if (status.type() != fs::file_type::not_found && !fs::is_regular_file(status))
            return false;
        const fs::path staged = temporarySibling(backup);
        if (!retryWhileHeld(fromFileSystemPath(config), [&] { return stage(config, staged, true); }))
            return false;
        if (!replace(staged, backup)) {
            fs::remove(staged, ec);
            return false;
        }
        return true;
    }

    std::function<bool(const fs::path &, const fs::path &)> copy_;
};

} // namespace

bool mergeFolder(const QString &sourceFolder, const QString &targetFolder, const MergeHooks &hooks)
{
    std::error_code ec;
    const fs::path target = toFileSystemPath(targetFolder);
    if (!fs::is_directory(target, ec))
        return false;
    return Merge(hooks).folder(toFileSystemPath(sourceFolder), target);
}

} // namespace zarn

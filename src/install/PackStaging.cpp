#include "install/PackStaging.h"

#include "document/HeldFileRetry.h"
#include "install/FileSystemPath.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarn {

namespace fs = std::filesystem;

bool isBackedUpFile(const QString &fileName)
{
    return fileName == QLatin1String("mod_zarn.json") || fileName == QLatin1String("skinLoader.json");
}

namespace {

enum class Kind { missing, folder, file, other };

Kind kindAt(const QString &path, std::error_code &error)
{
    const fs::file_status status = fs::symlink_status(toFileSystemPath(path), error);
    if (status.type() == fs::file_type::not_found) {
        error.clear();
        return Kind::missing;
    }
    if (error)
        return Kind::other;
    if (fs::is_directory(status))
        return Kind::folder;
    return fs::is_regular_file(status) ? Kind::file : Kind::other;
}

QByteArray readAll(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    const QByteArray content = *ok ? file.readAll() : QByteArray();
    *ok = *ok && file.error() == QFileDevice::NoError;
    return content;
}

// Whether the file on disk holds what the manifest says, read back through a handle of its own.
std::error_code checkOnDisk(const QString &path, const PackFile &expected, bool *matches)
{
    *matches = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lastSystemError();
    if (file.size() != expected.size)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return std::make_error_code(std::errc::io_error);
    *matches = hash.result() == expected.sha256;
    return {};
}

// Whether the file holds what the manifest says; a file that cannot be read does not.
bool holdsPackFile(const QString &path, const PackFile &expected)
{
    bool matches = false;
    return !checkOnDisk(path, expected, &matches) && matches;
}

// Gives a folder the install made the owner and group of the game folder, when run as root.
std::error_code takeFolderOwner([[maybe_unused]] const QString &folder, [[maybe_unused]] const QString &gameFolder)
{
#ifndef _WIN32
    if (::geteuid() != 0)
        return {};
    struct stat owner { };
    if (::stat(QFile::encodeName(gameFolder).constData(), &owner) != 0)
        return lastSystemError();
    if (owner.st_uid == 0 && owner.st_gid == 0)
        return {};
    if (::lchown(QFile::encodeName(folder).constData(), owner.st_uid, owner.st_gid) != 0)
        return lastSystemError();
#endif
    return {};
}

bool isRoot()
{
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// The configuration, the skin loader and their backups: what the player would lose.
bool holdsPlayerSettings(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".bak")))
        name.chop(4);
    return isBackedUpFile(name);
}

// Renames, waiting a moment while another program holds either file open.
std::error_code renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    retryWhileHeld(
        to,
        [&] {
            error.clear();
            fs::rename(toFileSystemPath(from), toFileSystemPath(to), error);
            return !error;
        },
        [&](const QString &) { return isHeldOpenByAnother(from) || isHeldOpenByAnother(to); });
    return error;
}

// Opens the old file and holds the advisory lock that the cleaner of staging files respects, before
// it is moved aside under a staging name: the lock goes with the file. On Windows nothing is held:
// a handle that allowed the move would allow a deletion too. The game folder's write lock keeps
// other installs and saves away meanwhile.
int holdOld([[maybe_unused]] const QString &path)
{
#ifdef _WIN32
    return -1;
#else
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return -1; // then no cleaner of this user can open it either
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#endif
}

} // namespace

PackStaging::PackStaging(const QString &gameFolder, const StagingHooks &hooks)
    : gameFolder_(gameFolder.endsWith(QLatin1Char('/')) || gameFolder.endsWith(QLatin1Char('\\'))
            ? gameFolder.chopped(1)
            : gameFolder)
    , hooks_(hooks)
{
}

PackStaging::~PackStaging()
{
    if (!done_)
        putBack();
}

bool PackStaging::fail(const QString &path, std::error_code error)
{
    if (!error)
        error = std::make_error_code(std::errc::io_error);
    problem_ = fileProblemAt(path, error);
    return false;
}

bool PackStaging::failInTheWay(const QString &path)
{
    problem_ = FileProblem {path, FileCause::inTheWay};
    return false;
}

std::error_code PackStaging::write(StagedFile &file, QByteArrayView piece)
{
    return hooks_.write ? hooks_.write(file, piece) : file.write(piece);
}

bool PackStaging::stageFolder(const QString &relative)
{
    QString path = gameFolder_;
    for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        if (folders_.contains(path))
            continue;
        std::error_code error;
        switch (kindAt(path, error)) {
        case Kind::folder:
            folders_.insert(path);
            continue;
        case Kind::missing:
            break;
        case Kind::file:
            return failInTheWay(path); // a file or a link where the pack has a folder
        case Kind::other:
            return error ? fail(path, error) : failInTheWay(path);
        }
        if (!fs::create_directory(toFileSystemPath(path), error) || error)
            return fail(path, error);
        madeFolders_ << path;
        folders_.insert(path);
        if (const std::error_code owner = takeFolderOwner(path, gameFolder_))
            return fail(path, owner);
    }
    return true;
}

bool PackStaging::stageFile(const QString &relative, const PackFile &expected, const DataReader &read)
{
    const qsizetype lastSlash = relative.lastIndexOf(QLatin1Char('/'));
    if (lastSlash > 0 && !stageFolder(relative.left(lastSlash)))
        return false;
    const QString target = gameFolder_ + QLatin1Char('/') + relative;
    std::error_code error;
    const Kind kind = kindAt(target, error);
    if (error)
        return fail(target, error);
    if (kind != Kind::missing && kind != Kind::file)
        return failInTheWay(target); // a folder or a link where the pack has a file

    Item item;
    item.target = target;
    item.existed = kind == Kind::file;
    if ((error = item.staged.create(target)))
        return fail(target, error);
    const ArchiveReader::Data data = read([&](QByteArrayView piece) {
        error = write(item.staged, piece);
        return !error;
    });
    if (data == ArchiveReader::Data::stopped)
        return fail(target, error);
    if (data == ArchiveReader::Data::broken) {
        problem_ = FileProblem {QString(), FileCause::brokenArchive};
        return false;
    }
    const bool isSettingsFile = isBackedUpFile(QFileInfo(target).fileName());
    // Synced only when it replaces an older file, which a power cut must not cost.
    if (isSettingsFile && item.existed && (error = item.staged.sync()))
        return fail(target, error);
    // Checked before the mode is taken: the old file's mode may not let this user read.
    bool matches = false;
    if ((error = checkOnDisk(item.staged.path(), expected, &matches)))
        return fail(target, error);
    if (!matches) {
        problem_ = FileProblem {target, FileCause::differsFromPack};
        return false;
    }
    if (item.existed) {
        // A user who is not the owner cannot give the file away; it keeps the mode at least.
        if ((error = item.staged.takeOwnerAndModeOf(target)) && isRoot())
            return fail(target, error);
    } else if ((error = item.staged.takeOwnerOf(gameFolder_))) {
        return fail(target, error);
    }
    // A configuration file that already is the new one needs no backup: the backup of a repeated
    // install keeps the settings from before the first. The staged copy holds the pack's file, so
    // the old one is checked against the manifest, not read beside a second reading of the copy.
    if (isSettingsFile && item.existed && !holdsPackFile(target, expected) && !stageBackup(target))
        return false;
    items_.push_back(std::move(item));
    return true;
}

bool PackStaging::stageBackup(const QString &target)
{
    const QString backup = target + QStringLiteral(".bak");
    std::error_code error;
    const Kind kind = kindAt(backup, error);
    if (error)
        return fail(backup, error);
    if (kind != Kind::missing && kind != Kind::file)
        return failInTheWay(backup);
    Item item;
    item.target = backup;
    item.existed = kind == Kind::file;
    if ((error = item.staged.create(backup)))
        return fail(backup, error);
    bool read = false;
    QByteArray content;
    retryWhileHeld(target, [&] {
        content = readAll(target, &read);
        return read;
    });
    if (!read) {
        problem_ = fileProblemAt(target, lastSystemError(), FileAction::read);
        return false;
    }
    if ((error = write(item.staged, content)) || (error = item.staged.sync()))
        return fail(backup, error);
    // The backup holds the settings file's content, so it takes the mode of that file; an existing
    // backup keeps its owner, a new one is the game folder's owner's.
    if ((error = item.staged.takeOwnerAndModeOf(item.existed ? backup : target)) && isRoot())
        return fail(backup, error);
    if (!item.existed && (error = item.staged.takeOwnerOf(gameFolder_)))
        return fail(backup, error);
    items_.push_back(std::move(item));
    return true;
}

bool PackStaging::replaceAll()
{
    for (Item &item : items_) {
        std::error_code error;
        if (hooks_.beforeReplace && (error = hooks_.beforeReplace(item.target)))
            return fail(item.target, error);
        if (item.existed) {
            item.keptHold = holdOld(item.target);
            item.kept = stagingPathFor(item.target);
            // The player's settings and their backups are never absent, not even for a moment a
            // kill could catch: the old file keeps a second name, and the new one is renamed over
            // it. The pack's own files are moved aside instead: on ext4 a rename over a file writes
            // the new one out at once, which made the install several times slower, and a pack
            // file a kill left missing is back with the next install. A file system without hard
            // links moves every file aside.
            std::error_code linked;
            if (holdsPlayerSettings(item.target)) {
                fs::create_hard_link(toFileSystemPath(item.target), toFileSystemPath(item.kept), linked);
                item.keptLinked = !linked;
            }
            if (!item.keptLinked && (error = renameOver(item.target, item.kept))) {
                item.kept.clear();
                return fail(item.target, error);
            }
        }
        retryWhileHeld(item.target, [&] {
            error = item.staged.replace(item.target);
            return !error;
        });
        // On Linux the rename may have been done when closing the handle failed.
        if (!item.staged.isOpen() && item.staged.path().isEmpty())
            item.replaced = true;
        if (error)
            return fail(item.target, error);
    }
    done_ = true;
    for (Item &item : items_)
        release(item);
    items_.clear();
    madeFolders_.clear();
    return true;
}

void PackStaging::release(Item &item)
{
#ifndef _WIN32
    if (item.keptHold >= 0)
        ::close(item.keptHold);
#endif
    item.keptHold = -1;
    if (!item.kept.isEmpty()) {
        std::error_code ignored;
        fs::remove(toFileSystemPath(item.kept), ignored);
    }
    item.kept.clear();
}

void PackStaging::putBack()
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item &item = *it;
        std::error_code ignored;
        if (!item.kept.isEmpty() && item.keptLinked && !item.replaced) {
            // The target still is the old file: its second name only goes. (A rename of one name
            // of a file over another name of it does nothing at all.)
            fs::remove(toFileSystemPath(item.kept), ignored);
            item.kept.clear();
        } else if (!item.kept.isEmpty()) {
            // Should the way back fail, the old file stays under its staging name rather than go.
            renameOver(item.kept, item.target);
            item.kept.clear();
        } else if (item.replaced) {
            fs::remove(toFileSystemPath(item.target), ignored);
        }
        release(item);
        item.staged.discard();
    }
    items_.clear();
    for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it) {
        std::error_code ignored;
        fs::remove(toFileSystemPath(*it), ignored); // only an empty folder goes
    }
    madeFolders_.clear();
}

} // namespace zarn

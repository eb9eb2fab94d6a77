#include "install/ModPackInstall.h"

#include "document/GamePaths.h"
#include "document/WriteLock.h"
#include "install/ArchiveExtraction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace zarn {

namespace {

// The folders below the game folder that the pack's files go into, the game folder's res_mods
// spelling already taken: the ones whose stale staging files an install removes.
QStringList packFolders(const QString &target, const QStringList &relativeFiles)
{
    QSet<QString> folders;
    for (const QString &file : relativeFiles) {
        QString folder = file;
        for (qsizetype slash = folder.lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = folder.lastIndexOf(QLatin1Char('/'))) {
            folder.truncate(slash);
            folders.insert(target + QLatin1Char('/') + folder);
        }
    }
    QStringList list(folders.begin(), folders.end());
    list.sort();
    return list;
}

// The room this user may fill on the folder's file system and the size of its blocks, or -1 when
// the system does not tell. (Qt's storage info also asks for the volume's label, which Wine
// refuses with a warning of its own on the error stream.)
qint64 freeRoom(const QString &folder, qint64 *block)
{
    *block = 4096;
#ifdef _WIN32
    ULARGE_INTEGER available {};
    if (!::GetDiskFreeSpaceExW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(folder).utf16()), &available, nullptr, nullptr))
        return -1;
    return static_cast<qint64>(available.QuadPart);
#else
    struct statvfs status { };
    if (::statvfs(QFile::encodeName(folder).constData(), &status) != 0)
        return -1;
    if (status.f_frsize > 0)
        *block = static_cast<qint64>(status.f_frsize);
    return static_cast<qint64>(status.f_bavail) * static_cast<qint64>(status.f_frsize);
#endif
}

qint64 roundedUp(qint64 size, qint64 block)
{
    return (size + block - 1) / block * block;
}

} // namespace

QString installTarget(const GameFolder &gameFolder)
{
    const QString &path = gameFolder.local();
    // A folder text that names no folder has no local path; one that does is never relative.
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

QStringList removeOldTemporaryFolders(const QString &temporaryBase)
{
    static const QRegularExpression pattern(QStringLiteral("^zarn-install-[A-Za-z0-9]{6}$"));
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    QStringList removed;
    const QDir base(temporaryBase);
    const QStringList names {QStringLiteral("zarn-install-*")}; // looked at before any other test
    for (const QFileInfo &info : base.entryInfoList(names, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!pattern.match(info.fileName()).hasMatch() || info.isSymLink() || !info.isDir())
            continue;
        if (info.lastModified() > hourAgo)
            continue;
#ifndef _WIN32
        if (info.ownerId() != ::geteuid())
            continue;
#endif
        // The removal never follows a link out of the folder.
        if (QDir(info.filePath()).removeRecursively())
            removed << info.filePath();
    }
    return removed;
}

InstallOutcome installModPack(const ModPack &pack, const GameFolder &game, const InstallOptions &options)
{
    InstallOutcome outcome;
    const QString target = installTarget(game);
    if (target.isEmpty()) {
        outcome.targetFound = false;
        return outcome;
    }
    // The system's temporary folder comes from the environment (TMPDIR, TEMP): a path from outside.
    removeOldTemporaryFolders(
        options.temporaryBase.isEmpty() ? fileSystemPath(QDir::tempPath()) : options.temporaryBase);
    const QString gameFolder = QDir::cleanPath(target);

    const std::optional<QMap<QString, PackFile>> manifest = readManifest(pack.manifest);
    if (!manifest || manifest->isEmpty()) {
        outcome.copyProblem = FileProblem {QString(), FileCause::brokenArchive};
        return outcome;
    }
    // The pack's res_mods goes into the one the game folder has, however it is spelt.
    const QString &standard = modfiles::kResModsName;
    const QString spelling = game.resModsSpelling();
    auto placed = [&](const QString &name) {
        if (name == standard || name.startsWith(standard + QLatin1Char('/')))
            return spelling + name.mid(standard.size());
        return name;
    };

    const WriteLock lock(gameFolder, options.lockPatience);
    if (lock.state() == WriteLock::State::busy) {
        outcome.busy = true;
        return outcome;
    }
    if (!lock.isTaken()) {
        outcome.copyProblem = fileProblemAt(gameFolder, lock.error());
        return outcome;
    }

    QStringList files;
    for (auto it = manifest->cbegin(); it != manifest->cend(); ++it)
        files << placed(it.key());
    removeStaleStagingFiles(packFolders(gameFolder, files));

    // The room: every file of the pack and every backup, each in whole blocks, and a block for
    // each folder to make; the old files stay until the pass is done.
    qint64 block = 0;
    const qint64 free = freeRoom(gameFolder, &block);
    qint64 needed = 0;
    for (auto it = manifest->cbegin(); it != manifest->cend(); ++it) {
        needed += roundedUp(it->size, block);
        const QFileInfo existing(gameFolder + QLatin1Char('/') + placed(it.key()));
        if (isBackedUpFile(existing.fileName()) && existing.isFile() && !existing.isSymLink())
            needed += roundedUp(existing.size(), block);
    }
    for (const QString &folder : packFolders(gameFolder, files))
        if (!QFileInfo::exists(folder))
            needed += block;
    if (free >= 0 && needed > free) {
        outcome.roomNeeded = needed;
        outcome.roomFree = free;
        return outcome;
    }

    PackStaging staging(gameFolder, options.staging);
    ArchiveReader reader(pack.archive);
    QSet<QString> seen;
    for (;;) {
        const ArchiveReader::Step step = reader.next();
        if (step == ArchiveReader::Step::end)
            break;
        if (step != ArchiveReader::Step::entry) {
            outcome.copyProblem = FileProblem {
                QString(), reader.libraryMissing() ? FileCause::unpackerMissing : FileCause::brokenArchive};
            return outcome;
        }
        const QString name = reader.name();
        bool staged = false;
        if (reader.isFolder()) {
            staged = staging.stageFolder(placed(name));
        } else {
            const auto expected = manifest->constFind(name);
            if (expected == manifest->cend() || seen.contains(name)) {
                outcome.copyProblem = FileProblem {QString(), FileCause::brokenArchive};
                return outcome;
            }
            seen.insert(name);
            staged = staging.stageFile(placed(name), *expected,
                [&reader](const std::function<bool(QByteArrayView)> &take) { return reader.readData(take); });
        }
        if (!staged) {
            outcome.copyProblem = staging.problem();
            return outcome;
        }
    }
    // A file the manifest names and the archive lacks would leave the install short of it.
    if (seen.size() != manifest->size()) {
        outcome.copyProblem = FileProblem {QString(), FileCause::brokenArchive};
        return outcome;
    }
    if (!staging.replaceAll()) {
        outcome.copyProblem = staging.problem();
        return outcome;
    }
    outcome.copied = true;
    return outcome;
}

} // namespace zarn

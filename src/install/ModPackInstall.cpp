#include "install/ModPackInstall.h"

#include "document/Errors.h"
#include "document/GamePaths.h"
#include "install/ArchiveExtraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zarn {

namespace {

const QString kArchiveName = QStringLiteral("res_mods.zip");
const QString kTreeName = QStringLiteral("res_mods_tree");

bool removeRecursively(const QString &folder)
{
    return QDir(folder).removeRecursively();
}

} // namespace

QString installTarget(const QString &gameFolderText)
{
    const QString path = localGameFolder(gameFolderText);
    if (path.isEmpty() || QDir::isRelativePath(path))
        return {};
    const QFileInfo info(path);
    return info.isDir() ? path : QString();
}

InstallOutcome installModPack(const QByteArray &archive, const QString &gameFolderText, const InstallOptions &options)
{
    InstallOutcome outcome;
    const QString target = installTarget(gameFolderText);
    if (target.isEmpty()) {
        outcome.targetFound = false;
        outcome.cleanedUp = true; // nothing was made
        return outcome;
    }
    const auto removeFolder = options.removeFolder ? options.removeFolder : removeRecursively;

    // The system's temporary folder comes from the environment (TMPDIR, TEMP): a path from outside.
    const QString base = options.temporaryBase.isEmpty() ? fileSystemPath(QDir::tempPath()) : options.temporaryBase;
    QTemporaryDir temporary(base + QStringLiteral("/zarn-install-XXXXXX"));
    if (!temporary.isValid()) {
        const std::error_code error = lastSystemError();
        const FileCause cause = QFileInfo(base).isDir() ? fileCauseOf(error) : FileCause::missing;
        throw FileError(QString::fromUtf8("Не удалось создать временную папку в «%1»: %2.")
                            .arg(QDir::toNativeSeparators(base), fileCauseText(cause)));
    }
    temporary.setAutoRemove(false); // removed below, so that a failed removal is seen

    const QString archivePath = temporary.filePath(kArchiveName);
    QFile archiveFile(archivePath);
    if (!archiveFile.open(QIODevice::WriteOnly | QIODevice::NewOnly) || archiveFile.write(archive) != archive.size()
        || !archiveFile.flush()) {
        const FileProblem problem = fileProblemAt(archivePath, lastSystemError());
        archiveFile.close();
        removeFolder(temporary.path());
        throw FileError(problem.describe());
    }
    archiveFile.close();

    const QString tree = temporary.filePath(kTreeName);
    if (!QDir().mkdir(tree))
        outcome.copyProblem = fileProblemAt(tree, lastSystemError());
    else if (!extractArchive(archivePath, tree))
        outcome.copyProblem = FileProblem {QString(), FileCause::brokenArchive};
    else
        outcome.copied = mergeFolder(tree, target, options.merge, &outcome.copyProblem);

    QFile::remove(archivePath); // the folder's removal below reports a leftover
    outcome.cleanedUp = removeFolder(temporary.path());
    return outcome;
}

} // namespace zarn

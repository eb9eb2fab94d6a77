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
    const QString path = localPath(gameFolderText);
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
        outcome.cleanedUp = true; // nothing was made
        return outcome;
    }
    const auto removeFolder = options.removeFolder ? options.removeFolder : removeRecursively;

    const QString base = options.temporaryBase.isEmpty() ? QDir::tempPath() : options.temporaryBase;
    QTemporaryDir temporary(base + QStringLiteral("/zarn-install-XXXXXX"));
    if (!temporary.isValid())
        throw FileError(QStringLiteral("Cannot create folder in \"%1\": %2").arg(base, temporary.errorString()));
    temporary.setAutoRemove(false); // removed below, so that a failed removal is seen

    const QString archivePath = temporary.filePath(kArchiveName);
    QFile archiveFile(archivePath);
    if (!archiveFile.open(QIODevice::WriteOnly | QIODevice::NewOnly) || archiveFile.write(archive) != archive.size()
        || !archiveFile.flush()) {
        const QString reason = archiveFile.errorString();
        archiveFile.close();
        removeFolder(temporary.path());
        throw FileError(QStringLiteral("Cannot write file \"%1\": %2").arg(archivePath, reason));
    }
    archiveFile.close();

    const QString tree = temporary.filePath(kTreeName);
    outcome.copied
        = QDir().mkdir(tree) && extractArchive(archivePath, tree) && mergeFolder(tree, target, options.merge);

    QFile::remove(archivePath); // the folder's removal below reports a leftover
    outcome.cleanedUp = removeFolder(temporary.path());
    return outcome;
}

} // namespace zarn

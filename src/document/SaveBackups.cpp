#include "document/SaveBackups.h"

#include "document/Errors.h"
#include "document/FileProblem.h"
#include "document/RegularFile.h"
#include "document/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zarn {

namespace {

// The time in a version's name: sortable as text, unique to the millisecond, no ':' (Windows).
const QString kVersionTimeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
const QString kBackupSuffix = QStringLiteral(".bak");

// Writes the bytes as the file at target, whole or not at all.
void writeCopy(const QString &target, const QByteArray &bytes, const QString &like)
{
    StagedFile staged;
    std::error_code error = staged.create(target);
    if (!error)
        error = staged.write(bytes);
    // The copy is as private as the file it keeps: a mode the file does not allow is no error.
    if (!error)
        static_cast<void>(staged.takeOwnerAndModeOf(like));
    if (!error)
        error = staged.sync();
    if (!error)
        error = staged.replace(target);
    if (error)
        throw FileError(fileProblemAt(target, error, FileAction::write).describe());
}

// The version copies beside the file, by name, which is by time: the oldest first.
QFileInfoList versionCopiesOf(const QString &file)
{
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QLatin1Char('.');
    QFileInfoList versions;
    const QFileInfoList entries = info.dir().entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(prefix) || !name.endsWith(kBackupSuffix))
            continue;
        const QString stamp = name.mid(prefix.size(), name.size() - prefix.size() - kBackupSuffix.size());
        if (QDateTime::fromString(stamp, kVersionTimeFormat).isValid())
            versions << entry;
    }
    return versions;
}

// Whether the copy holds these bytes; a copy that cannot be read holds none.
bool holds(const QString &copy, const QByteArray &bytes)
{
    try {
        return readRegularBytes(copy, kMaxDocumentBytes) == bytes;
    } catch (const FileError &) {
        return false;
    }
}

QDateTime timeOfVersion(const QFileInfo &copy, const QString &file)
{
    const qsizetype start = QFileInfo(file).fileName().size() + 1;
    QDateTime time = QDateTime::fromString(
        copy.fileName().mid(start, copy.fileName().size() - start - kBackupSuffix.size()), kVersionTimeFormat);
    time.setTimeSpec(Qt::UTC);
    return time;
}

} // namespace

void SaveBackups::keepBeforeSave() const
{
    // What is no regular file is kept by nobody: the save refuses it with its own words.
    if (notReplaceableAt(file_))
        return;
    const QByteArray bytes = readRegularBytes(file_, kMaxDocumentBytes);
    if (!QFileInfo::exists(originalPath())) {
        writeCopy(originalPath(), bytes, file_);
        return;
    }
    // A file the newest copy holds already is kept: a save killed after its copy, then made again.
    const std::vector<BackupCopy> kept = copies();
    if (!kept.empty() && holds(kept.front().path, bytes))
        return;
    // Two saves within a millisecond: the later copy takes the next free millisecond.
    QDateTime time = QDateTime::currentDateTimeUtc();
    QString target;
    do {
        target = file_ + QLatin1Char('.') + time.toString(kVersionTimeFormat) + kBackupSuffix;
        time = time.addMSecs(1);
    } while (QFileInfo::exists(target));
    writeCopy(target, bytes, file_);
    // Only the last few are kept: a copy that cannot be removed stays, and is removed next time.
    const QFileInfoList versions = versionCopiesOf(file_);
    for (qsizetype i = 0; i + kKeptVersions < versions.size(); ++i)
        static_cast<void>(QFile::remove(versions.at(i).filePath()));
}

std::vector<BackupCopy> SaveBackups::copies() const
{
    std::vector<BackupCopy> copies;
    const QFileInfoList versions = versionCopiesOf(file_);
    for (auto version = versions.crbegin(); version != versions.crend(); ++version)
        copies.push_back({version->filePath(), timeOfVersion(*version, file_), false});
    if (const QFileInfo original(originalPath()); original.isFile())
        copies.push_back({originalPath(), original.lastModified().toUTC(), true});
    return copies;
}

} // namespace zarn

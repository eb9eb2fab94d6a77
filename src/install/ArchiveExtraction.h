#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zarn {

// Unpacks an archive file into an existing folder. Only folders and regular files are taken, and
// only under names that stay inside the folder: an entry with an absolute name, a ".." step, a
// link of either kind or any other file type stops the unpacking. Returns true when the archive
// held at least one entry and every entry was written; otherwise `reason` tells why.
bool extractArchive(const QString &archivePath, const QString &targetFolder, QString *reason = nullptr);

} // namespace zarn

namespace zarn {

// The content of the first regular file in the archive's bytes whose name (its path, without a
// leading "./") ends in `/nameTail` or is `nameTail` itself, read without writing anything.
// Nothing when there is none or the archive cannot be read.
std::optional<QByteArray> archiveFileContent(const QByteArray &archive, const QString &nameTail);

} // namespace zarn

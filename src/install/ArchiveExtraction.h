#pragma once

#include <QString>

namespace zarn {

// Unpacks an archive file into an existing folder. Only folders and regular files are taken, and
// only under names that stay inside the folder: an entry with an absolute name, a ".." step, a
// link of either kind or any other file type stops the unpacking. Returns true when the archive
// held at least one entry and every entry was written; otherwise `reason` tells why.
bool extractArchive(const QString &archivePath, const QString &targetFolder, QString *reason = nullptr);

} // namespace zarn

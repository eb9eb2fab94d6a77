#pragma once

#include "install/ArchiveReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zarn {

// The content of the first regular file in the archive's bytes whose name (its path, without a
// leading "./") ends in `/nameTail` or is `nameTail` itself, read without writing anything.
// Nothing when there is none or the archive cannot be read.
std::optional<QByteArray> archiveFileContent(const QByteArray &archive, const QString &nameTail);

} // namespace zarn

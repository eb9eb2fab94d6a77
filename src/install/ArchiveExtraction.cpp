/*
 * Walks an archive to the first file whose path ends in the wanted name and returns its bytes,
 * passing over refused entries and folders.
 */
#include "install/ArchiveExtraction.h"

namespace zarn {

std::optional<QByteArray> archiveFileContent(const QByteArray &archive, const QString &nameTail)
{
    ArchiveReader reader(archive);
    for (;;) {
        const ArchiveReader::Step step = reader.next();
        if (step == ArchiveReader::Step::end || step == ArchiveReader::Step::broken)
            return std::nullopt;
        if (step == ArchiveReader::Step::refused || reader.isFolder())
            continue;
        const QString &name = reader.name();
        // The added slash makes the tail match whole path parts: "a/b.txt" matches "x/a/b.txt" but
        // not "xa/b.txt".
        if (name != nameTail && !name.endsWith(QLatin1Char('/') + nameTail))
            continue;
        QByteArray content;
        const auto read = reader.readData([&](QByteArrayView piece) {
            content.append(piece);
            return true;
        });
        if (read != ArchiveReader::Data::done)
            return std::nullopt;
        return content;
    }
}

} // namespace zarn

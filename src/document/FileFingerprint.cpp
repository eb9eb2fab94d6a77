/*
 * Sums size and digest over the same bytes in one pass, so content in memory and a file with equal
 * bytes give equal fingerprints, however the bytes were cut into pieces.
 */
#include "document/FileFingerprint.h"

#include <QFile>
#include <QFileInfo>

namespace zarn {

void FingerprintBuilder::add(const char *data, qsizetype size)
{
    hash_.addData(QByteArrayView(data, size));
    size_ += size;
}

FileFingerprint FingerprintBuilder::result() const
{
    return {size_, hash_.result()};
}

FileFingerprint fingerprintOf(const QByteArray &content)
{
    FingerprintBuilder builder;
    builder.add(content.constData(), content.size());
    return builder.result();
}

std::optional<FileFingerprint> fingerprintOfFile(const QString &path)
{
    if (QFileInfo(path).isDir())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    FingerprintBuilder builder;
    // The 65536-byte buffer is reused for each read, so memory use does not grow with the file.
    // Only the bytes a read filled are added.
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        // A read error drops the partial digest, while 0 is the normal end, also for an empty
        // file.
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return builder.result();
        builder.add(chunk.constData(), got);
    }
}

} // namespace zarn

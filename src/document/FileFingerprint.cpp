#include "document/FileFingerprint.h"

#include "document/Errors.h"
#include "document/RegularFile.h"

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
    RegularFile file;
    if (const std::optional<FileProblem> problem = file.open(path)) {
        if (problem->cause == FileCause::missing)
            return std::nullopt;
        throw FileError(problem->describe());
    }
    FingerprintBuilder builder;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got == 0)
            return builder.result();
        builder.add(chunk.constData(), got);
    }
}

} // namespace zarn

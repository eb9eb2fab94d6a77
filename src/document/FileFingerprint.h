#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <optional>

namespace zarn {

// What a file held at one moment, small enough to keep: its size and a digest of its bytes. Two
// fingerprints are equal when the bytes were, barring a collision of the digest.
struct FileFingerprint {
    qint64 size = 0;
    QByteArray digest;

    friend bool operator==(const FileFingerprint &, const FileFingerprint &) = default;
};

// Builds a fingerprint from bytes that arrive in pieces.
class FingerprintBuilder {
public:
    void add(const char *data, qsizetype size);
    FileFingerprint result() const;

private:
    QCryptographicHash hash_ {QCryptographicHash::Blake2b_256};
    qint64 size_ = 0;
};

FileFingerprint fingerprintOf(const QByteArray &content);
// The fingerprint of the file at path, or nothing when there is no file there. A file that is
// there but cannot be read (no regular file, a read error) throws FileError with the read's words:
// what cannot be read must never pass for a file another program changed.
std::optional<FileFingerprint> fingerprintOfFile(const QString &path);

} // namespace zarn

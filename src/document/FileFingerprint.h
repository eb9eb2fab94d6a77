#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zarn {

// What a file held at one moment: its bytes themselves. A save compares them with the file on disk
// before it writes; keeping the bytes makes that a plain comparison, exact and several times
// faster than any digest of them, for the memory of one more copy of a file of a few kilobytes.
struct FileFingerprint {
    QByteArray bytes;

    friend bool operator==(const FileFingerprint &, const FileFingerprint &) = default;
};

FileFingerprint fingerprintOf(const QByteArray &content);
// The fingerprint of the file at path, or nothing when there is no file there. A file that is
// there but cannot be read (no regular file, a read error) throws FileError with the read's words:
// what cannot be read must never pass for a file another program changed.
std::optional<FileFingerprint> fingerprintOfFile(const QString &path);
// Whether the file at path holds exactly these bytes: false when it holds others or is not there;
// throws as fingerprintOfFile when it cannot be read. Compared piece by piece as it is read, so that
// the check before a save makes no second copy of a big file.
bool fileHolds(const QString &path, const FileFingerprint &known);

} // namespace zarn

/*
 * Uses a file's whole content as its fingerprint and checks a file on disk against one. Both
 * functions that open a file treat a missing one as an ordinary answer and turn the other open
 * problems into a FileError.
 */
#include "document/FileFingerprint.h"

#include "document/Errors.h"
#include "document/RegularFile.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zarn {

FileFingerprint fingerprintOf(const QByteArray &content)
{
    return {content};
}

std::optional<FileFingerprint> fingerprintOfFile(const QString &path)
{
    RegularFile file;
    if (const std::optional<FileProblem> problem = file.open(path)) {
        if (problem->cause == FileCause::missing)
            return std::nullopt;
        throw FileError(problem->describe());
    }
    return FileFingerprint {file.readAll(kMaxDocumentBytes + 1)};
}

bool fileHolds(const QString &path, const FileFingerprint &known)
{
    RegularFile file;
    if (const std::optional<FileProblem> problem = file.open(path)) {
        if (problem->cause == FileCause::missing)
            return false;
        throw FileError(problem->describe());
    }
    // Different sizes settle the answer before anything is read.
    if (file.size() != known.bytes.size())
        return false;
    std::array<char, 64 * 1024> piece;
    const qint64 pieceSize = static_cast<qint64>(piece.size());
    qint64 compared = 0;
    // For 100000 known bytes the reads ask for 65536, then 34465 (34464 come), then 1; the last
    // gets 0 and the file matches.
    for (;;) {
        // One byte more than is left tells a file that grew since the open.
        const qint64 got = file.read(piece.data(), std::min(pieceSize, known.bytes.size() - compared + 1));
        // An end that comes early means the file shrank after the size check, which gives false.
        if (got == 0)
            return compared == known.bytes.size();
        // The length is tested first, so memcmp never runs past the known bytes.
        if (got > known.bytes.size() - compared
            || std::memcmp(piece.data(), known.bytes.constData() + compared, static_cast<size_t>(got)) != 0)
            return false;
        compared += got;
    }
}

} // namespace zarn

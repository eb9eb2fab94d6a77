#include "document/FileFingerprint.h"

#include "document/Errors.h"
#include "document/RegularFile.h"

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

} // namespace zarn

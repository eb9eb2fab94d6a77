#pragma once

#include "document/FileProblem.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <system_error>

namespace zarn {

// The most of a file of the mod that is read: far above any real one (the shipped configuration is
// about ten kilobytes), low enough that a file which never ends cannot fill the memory.
inline constexpr qint64 kMaxDocumentBytes = qint64(64) << 20;

// A file opened for reading only when it is a regular file. A FIFO, a device, a socket or a folder
// where a document is expected is refused at once, never waited on: a FIFO without a writer would
// block a read for ever, a device such as /dev/zero never ends.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    // Opens the file at path; the problem (with FileAction::read) when it is missing, no regular
    // file, larger than maxBytes or cannot be opened.
    std::optional<FileProblem> open(const QString &path, qint64 maxBytes = kMaxDocumentBytes);
    // The size the file had when it was opened.
    qint64 size() const { return size_; }
    // Reads the next piece into buffer: the bytes read, 0 at the end. Throws FileError on a read
    // error and when the file has grown past maxBytes since the open.
    qint64 read(char *buffer, qint64 capacity);
    // Reads on to the end, or until atMost bytes are read; throws as read.
    QByteArray readAll(qint64 atMost);

private:
    QString path_;
    qint64 size_ = 0;
    qint64 maxBytes_ = 0;
    qint64 readSoFar_ = 0;
#ifdef _WIN32
    void *handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// The first atMost bytes of the regular file at path (all of it when it is shorter), whatever its
// size. Throws FileError as RegularFile refuses or fails.
QByteArray readRegularBytes(const QString &path, qint64 atMost);

// Whether something other than a regular file stands at path (a folder, a FIFO, a device, a
// socket), which a save must not replace: the problem naming it, with FileAction::write. A link
// counts as what it leads to; nothing at path is no problem. Tells whether anything is there.
std::optional<FileProblem> notReplaceableAt(const QString &path, bool *exists = nullptr);

// For tests: an error that reads of the files it names report instead of their bytes (an empty
// error code reads the file). Null reads every file.
void setReadFaultForTests(std::function<std::error_code(const QString &path)> fault);

} // namespace zarn

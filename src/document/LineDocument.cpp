#include "document/LineDocument.h"

#include "document/HeldFileRetry.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zarn {

QByteArray LineDocument::line(int index) const
{
    if (index < 0 || index >= lineCount())
        return {};
    return lines_[static_cast<size_t>(index)];
}

void LineDocument::replaceLine(int index, const QByteArray &text)
{
    if (index < 0 || index >= lineCount())
        return;
    lines_[static_cast<size_t>(index)] = text;
}

namespace {

// Cuts bytes into lines as they arrive, in pieces of any size: LF ends a line, every CR is dropped
// (it is either part of CR LF or a lone CR), and the bytes after the last LF, if any, are a last line.
// Feeding a file in pieces keeps memory for huge files at the size of the lines themselves.
class LineSplitter {
public:
    explicit LineSplitter(std::vector<QByteArray> &lines)
        : lines_(lines)
    {
    }

    void feed(const char *data, qsizetype size)
    {
        qsizetype start = 0;
        while (start < size) {
            const char *lf
                = static_cast<const char *>(std::memchr(data + start, '\n', static_cast<size_t>(size - start)));
            const qsizetype end = lf ? lf - data : size;
            if (!lf) {
                pending_.append(data + start, end - start);
                return;
            }
            if (pending_.isEmpty()) {
                // The CR of CR LF is left out of the copy rather than erased from it afterwards.
                const qsizetype length = end - start;
                const bool crlf = length > 0 && data[end - 1] == '\r';
                push(QByteArray(data + start, crlf ? length - 1 : length));
            } else {
                pending_.append(data + start, end - start);
                push(std::move(pending_));
                pending_ = QByteArray();
            }
            start = end + 1;
        }
    }

    // Bytes after the last LF are a last line, even when they are only CRs, which are dropped.
    void finish()
    {
        if (!pending_.isEmpty())
            push(std::move(pending_));
        pending_ = QByteArray();
    }

private:
    void push(QByteArray line)
    {
        if (line.contains('\r'))
            line.removeIf([](char c) { return c == '\r'; });
        lines_.push_back(std::move(line));
    }

    std::vector<QByteArray> &lines_;
    QByteArray pending_;
};

// Big enough to make reads and writes cheap, small enough to be reused from the heap rather than
// mapped and faulted in afresh for every file.
constexpr qsizetype kChunkSize = 1 << 20;

} // namespace

LineDocument LineDocument::fromBytes(const QByteArray &content)
{
    LineDocument document;
    document.lines_.reserve(static_cast<size_t>(content.count('\n')) + 1);
    LineSplitter splitter(document.lines_);
    splitter.feed(content.constData(), content.size());
    splitter.finish();
    return document;
}

QByteArray LineDocument::toBytes() const
{
    qsizetype total = 0;
    for (const QByteArray &l : lines_)
        total += l.size() + 2;
    QByteArray out;
    out.reserve(total);
    for (const QByteArray &l : lines_) {
        out.append(l);
        out.append("\r\n", 2);
    }
    return out;
}

namespace {

QString describe(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 \"%2\": %3").arg(what, path, reason);
}

// Puts what was written through the handle on the disk. QSaveFile only flushes to the system, and a
// rename over the old file before the data is on disk could leave an empty file after a power cut.
// Returns the reason of a failure, or an empty text.
QString syncToDisk(QFileDevice &file)
{
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !::FlushFileBuffers(handle))
        return qt_error_string(static_cast<int>(::GetLastError()));
#else
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
#endif
    return {};
}

} // namespace

LineDocument readLineDocument(const QString &path, FileFingerprint *fingerprint)
{
    if (QFileInfo(path).isDir())
        throw FileError(describe(QStringLiteral("Cannot open file"), path, QStringLiteral("Is a directory")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError(describe(QStringLiteral("Cannot open file"), path, file.errorString()));
    LineDocument document;
    LineSplitter splitter(document.lines_);
    FingerprintBuilder bytesRead;
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), kChunkSize);
        if (got < 0)
            throw FileError(describe(QStringLiteral("Read error on file"), path, file.errorString()));
        if (got == 0)
            break;
        if (document.lines_.empty()) {
            // Guess the line count from the first piece, so that the list is not regrown and
            // copied over and over for a file of millions of lines.
            const qint64 linesSeen = std::count(chunk.constData(), chunk.constData() + got, '\n');
            if (file.size() > got && linesSeen > 0)
                document.lines_.reserve(static_cast<size_t>(file.size() / got * linesSeen + linesSeen));
        }
        splitter.feed(chunk.constData(), got);
        if (fingerprint)
            bytesRead.add(chunk.constData(), got);
    }
    splitter.finish();
    if (fingerprint)
        *fingerprint = bytesRead.result();
    return document;
}

namespace {

void saveOnce(const LineDocument &document, const QString &path, FileFingerprint *written)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(describe(QStringLiteral("Cannot create file"), path, file.errorString()));
    auto fail = [&file, &path](const QString &reason) {
        file.cancelWriting();
        throw FileError(describe(QStringLiteral("Write error on file"), path, reason));
    };
    // Written in chunks, so that a huge document needs no second copy of itself in memory.
    QByteArray chunk;
    chunk.reserve(kChunkSize + 4096);
    FingerprintBuilder bytesWritten;
    auto writeChunk = [&] {
        if (file.write(chunk) != chunk.size())
            fail(file.errorString());
        if (written)
            bytesWritten.add(chunk.constData(), chunk.size());
        chunk.resize(0);
    };
    for (const QByteArray &line : document.lines()) {
        chunk.append(line);
        chunk.append("\r\n", 2);
        if (chunk.size() >= kChunkSize)
            writeChunk();
    }
    writeChunk();
    if (!file.flush())
        fail(file.errorString());
    if (const QString reason = syncToDisk(file); !reason.isEmpty())
        fail(reason);
    if (!file.commit())
        throw FileError(describe(QStringLiteral("Write error on file"), path, file.errorString()));
    if (written)
        *written = bytesWritten.result();
}

} // namespace

void saveLineDocument(const LineDocument &document, const QString &path, FileFingerprint *written)
{
    std::optional<FileError> failure;
    retryWhileHeld(path, [&] {
        try {
            saveOnce(document, path, written);
            failure.reset();
            return true;
        } catch (const FileError &error) {
            failure = error;
            return false;
        }
    });
    if (failure)
        throw *failure;
}

} // namespace zarn

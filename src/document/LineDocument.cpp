#include "document/LineDocument.h"

#include "document/FileProblem.h"
#include "document/HeldFileRetry.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace zarn {

QByteArrayView LineDocument::lineView(int index) const
{
    if (index < 0 || index >= lineCount())
        return {};
    const Span span = spans_[static_cast<size_t>(index)];
    return QByteArrayView(text_.constData() + span.start, span.size);
}

void LineDocument::replaceLine(int index, QByteArrayView text)
{
    if (index < 0 || index >= lineCount())
        return;
    Span &span = spans_[static_cast<size_t>(index)];
    unusedBytes_ += span.size;
    span = Span {text_.size(), text.size()};
    text_.append(text);
    dropUnusedBytes();
}

void LineDocument::appendLine(QByteArrayView text)
{
    spans_.push_back(Span {text_.size(), text.size()});
    text_.append(text);
}

void LineDocument::clear()
{
    text_.clear();
    spans_.clear();
    unusedBytes_ = 0;
}

std::vector<QByteArray> LineDocument::lines() const
{
    std::vector<QByteArray> all;
    all.reserve(spans_.size());
    for (int index = 0; index < lineCount(); ++index)
        all.push_back(line(index));
    return all;
}

bool operator==(const LineDocument &a, const LineDocument &b)
{
    if (a.lineCount() != b.lineCount())
        return false;
    for (int index = 0; index < a.lineCount(); ++index)
        if (a.lineView(index) != b.lineView(index))
            return false;
    return true;
}

void LineDocument::dropUnusedBytes()
{
    // Edits replace a few dozen short lines, so this seldom runs; a document edited over and over
    // still never holds more than twice its live bytes (plus a small allowance).
    constexpr qsizetype kAllowance = 4096;
    if (unusedBytes_ <= kAllowance || unusedBytes_ < text_.size() - unusedBytes_)
        return;
    QByteArray compact;
    compact.reserve(text_.size() - unusedBytes_);
    for (Span &span : spans_) {
        const qsizetype start = compact.size();
        compact.append(text_.constData() + span.start, span.size);
        span.start = start;
    }
    text_ = std::move(compact);
    unusedBytes_ = 0;
}

// Cuts bytes into lines as they arrive, in pieces of any size: LF ends a line, every CR is dropped
// (it is either part of CR LF or a lone CR), and the bytes after the last LF, if any, are a last
// line. The bytes go straight into the document's buffer, so a line split between two pieces needs
// no joining.
class LineDocument::Splitter {
public:
    explicit Splitter(LineDocument &document)
        : document_(document)
    {
    }

    void feed(const char *data, qsizetype size)
    {
        qsizetype start = 0;
        while (start < size) {
            const char *lf
                = static_cast<const char *>(std::memchr(data + start, '\n', static_cast<size_t>(size - start)));
            const qsizetype end = lf ? lf - data : size;
            appendWithoutCr(data + start, end - start);
            if (!lf) {
                lineOpen_ = true;
                return;
            }
            endLine();
            start = end + 1;
        }
    }

    // Bytes after the last LF are a last line, even when they are only CRs, which are dropped.
    void finish()
    {
        if (lineOpen_)
            endLine();
    }

private:
    void appendWithoutCr(const char *data, qsizetype size)
    {
        const char *end = data + size;
        while (data < end) {
            const char *cr = static_cast<const char *>(std::memchr(data, '\r', static_cast<size_t>(end - data)));
            const char *stop = cr ? cr : end;
            document_.text_.append(data, stop - data);
            data = cr ? cr + 1 : end;
        }
    }

    void endLine()
    {
        const qsizetype size = document_.text_.size() - lineStart_;
        document_.spans_.push_back(Span {lineStart_, size});
        lineStart_ = document_.text_.size();
        lineOpen_ = false;
    }

    LineDocument &document_;
    qsizetype lineStart_ = 0;
    bool lineOpen_ = false;
};

namespace {

// Big enough to make reads and writes cheap, small enough to be reused from the heap rather than
// mapped and faulted in afresh for every file.
constexpr qsizetype kChunkSize = 1 << 20;

// The memory of a big document is new to the process: the C library maps blocks of more than a few
// tens of megabytes afresh for each of them, and every small page is then faulted in one by one, which
// on a virtual machine made a read of a ten times bigger file take up to twenty times as long. Asking
// Linux for large pages (where it grants them on request, as Debian's kernels do) turns thousands of
// faults into a few dozen. Elsewhere the request is not made.
void preferLargePages([[maybe_unused]] const void *data, [[maybe_unused]] qsizetype size)
{
#ifdef Q_OS_LINUX
    constexpr quintptr kLargePage = 2 << 20;
    if (static_cast<quintptr>(size) < 2 * kLargePage)
        return;
    const auto begin = (reinterpret_cast<quintptr>(data) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<quintptr>(data) + static_cast<quintptr>(size)) & ~(kLargePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE); // advice only: errors change nothing
#endif
}

} // namespace

void LineDocument::reserve(qsizetype bytes, qsizetype lines)
{
    text_.reserve(bytes);
    preferLargePages(text_.constData(), text_.capacity());
    spans_.reserve(static_cast<size_t>(lines));
    preferLargePages(spans_.data(), static_cast<qsizetype>(spans_.capacity() * sizeof(Span)));
}

LineDocument LineDocument::fromBytes(const QByteArray &content)
{
    LineDocument document;
    document.reserve(content.size(), content.count('\n') + 1);
    Splitter splitter(document);
    splitter.feed(content.constData(), content.size());
    splitter.finish();
    return document;
}

QByteArray LineDocument::toBytes() const
{
    QByteArray out;
    out.reserve(text_.size() - unusedBytes_ + 2 * static_cast<qsizetype>(spans_.size()));
    for (int index = 0; index < lineCount(); ++index) {
        out.append(lineView(index));
        out.append("\r\n", 2);
    }
    return out;
}

namespace {

// The error box's text for a file that could not be read or written: the file once, and the
// cause in the player's words. Taken at once after the failed call, whose error number it uses.
FileError fileError(const QString &path, FileAction action)
{
    return FileError(fileProblemAt(path, lastSystemError(), action).describe());
}

// Puts what was written through the handle on the disk. QSaveFile only flushes to the system, and a
// rename over the old file before the data is on disk could leave an empty file after a power cut.
bool syncToDisk(QFileDevice &file)
{
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle);
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

LineDocument readLineDocument(const QString &path, FileFingerprint *fingerprint)
{
    if (QFileInfo(path).isDir())
        throw FileError(FileProblem {path, FileCause::inTheWay, 0, FileAction::read}.describe());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw fileError(path, FileAction::read);
    LineDocument document;
    LineDocument::Splitter splitter(document);
    FingerprintBuilder bytesRead;
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    bool firstPiece = true;
    for (;;) {
        const qint64 got = file.read(chunk.data(), kChunkSize);
        if (got < 0)
            throw fileError(path, FileAction::read);
        if (got == 0)
            break;
        if (firstPiece) {
            // The file's size is the buffer the lines need, less their terminators; the line count
            // is guessed from the first piece, so that the list is not regrown and copied over and
            // over for a file of millions of lines.
            const qint64 linesSeen = std::count(chunk.constData(), chunk.constData() + got, '\n');
            document.reserve(std::max(file.size(), got), file.size() / got * linesSeen + linesSeen + 1);
            firstPiece = false;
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
        throw fileError(path, FileAction::write);
    auto fail = [&file, &path] {
        const FileError error = fileError(path, FileAction::write);
        file.cancelWriting();
        throw error;
    };
    // Written in chunks, so that a huge document needs no second copy of itself in memory.
    QByteArray chunk;
    chunk.reserve(kChunkSize + 4096);
    FingerprintBuilder bytesWritten;
    auto writeChunk = [&] {
        if (file.write(chunk) != chunk.size())
            fail();
        if (written)
            bytesWritten.add(chunk.constData(), chunk.size());
        chunk.resize(0);
    };
    for (int index = 0; index < document.lineCount(); ++index) {
        chunk.append(document.lineView(index));
        chunk.append("\r\n", 2);
        if (chunk.size() >= kChunkSize)
            writeChunk();
    }
    writeChunk();
    if (!file.flush() || !syncToDisk(file))
        fail();
    if (!file.commit())
        throw fileError(path, FileAction::write);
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

#include "document/LineDocument.h"

#include "document/FileProblem.h"
#include "document/HeldFileRetry.h"

#include "document/RegularFile.h"
#include "document/StagedFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <optional>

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
// A save's pieces are smaller: a block this size comes from the heap rather than being mapped and
// faulted in afresh at every save, and a few more write calls cost less than that.
constexpr qsizetype kWriteChunkSize = 96 * 1024;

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

namespace {

// Appends lines [from, to) to out, each followed by CR LF. The room is made once and the bytes copied
// into it, as this runs for every line of a file of any size.
void appendWithTerminators(const LineDocument &document, int from, int to, QByteArray &out)
{
    qsizetype size = 0;
    for (int index = from; index < to; ++index)
        size += document.lineView(index).size() + 2;
    qsizetype at = out.size();
    out.resize(at + size);
    char *data = out.data();
    for (int index = from; index < to; ++index) {
        const QByteArrayView line = document.lineView(index);
        if (!line.isEmpty())
            std::memcpy(data + at, line.data(), static_cast<size_t>(line.size()));
        at += line.size();
        data[at++] = '\r';
        data[at++] = '\n';
    }
}

} // namespace

QByteArray LineDocument::toBytes() const
{
    QByteArray out;
    appendWithTerminators(*this, 0, lineCount(), out);
    return out;
}

namespace {

// The error box's text for a file that could not be written: the file once, and the cause in the
// player's words.
FileError writeError(const QString &path, std::error_code error)
{
    return FileError(fileProblemAt(path, error, FileAction::write).describe());
}

} // namespace

LineDocument readLineDocument(const QString &path, FileFingerprint *fingerprint)
{
    RegularFile file;
    if (const std::optional<FileProblem> problem = file.open(path))
        throw FileError(problem->describe());
    // The bytes are kept for the save's check: read once into one block, then cut into lines.
    if (fingerprint) {
        QByteArray bytes = file.readAll(kMaxDocumentBytes + 1);
        LineDocument document = LineDocument::fromBytes(bytes);
        *fingerprint = FileFingerprint {std::move(bytes)};
        return document;
    }
    LineDocument document;
    LineDocument::Splitter splitter(document);
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    bool firstPiece = true;
    for (;;) {
        const qint64 got = file.read(chunk.data(), kChunkSize);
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
    }
    splitter.finish();
    return document;
}

namespace {

// The file a save replaces: through links to the file they name, so that a link the player made
// stays a link. A loop of links, or one too deep, leaves the path as it is.
QString fileBehindLinks(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40; ++depth) {
        if (!info.isSymbolicLink())
            return info.filePath();
        info.setFile(info.symLinkTarget());
    }
    return path;
}

SaveOutcome saveOnce(const LineDocument &document, const QString &path, FileFingerprint *written)
{
    const QString target = fileBehindLinks(path);
    bool replacing = false;
    if (const std::optional<FileProblem> problem = notReplaceableAt(target, &replacing))
        throw FileError(FileProblem {path, problem->cause, 0, FileAction::write}.describe());
    StagedFile staged;
    if (const std::error_code error = staged.create(target))
        throw writeError(path, error);
    QByteArray bytes;
    if (written) {
        // The bytes are kept for the next check anyway: made once, written at once.
        bytes = document.toBytes();
        if (const std::error_code error = staged.write(bytes))
            throw writeError(path, error);
    } else {
        // Written in chunks, so that a huge document needs no second copy of itself in memory.
        for (int next = 0; next < document.lineCount();) {
            int end = next;
            for (qsizetype size = 0; end < document.lineCount() && size < kWriteChunkSize; ++end)
                size += document.lineView(end).size() + 2;
            bytes.resize(0);
            appendWithTerminators(document, next, end, bytes);
            if (const std::error_code error = staged.write(bytes))
                throw writeError(path, error);
            next = end;
        }
    }
    SaveOutcome outcome;
    // A user who may not give the file its owner still saves it, and learns so.
    if (replacing && staged.takeOwnerAndModeOf(target))
        outcome.ownerKept = false;
    // Data, owner and mode on the disk before the rename: a rename of data still in the cache could
    // leave an empty file after a power cut.
    if (const std::error_code error = staged.sync())
        throw writeError(path, error);
    if (const std::error_code error = staged.replace(target))
        throw writeError(path, error);
    if (written)
        *written = FileFingerprint {std::move(bytes)};
    return outcome;
}

} // namespace

SaveOutcome saveLineDocument(const LineDocument &document, const QString &path, FileFingerprint *written)
{
    std::optional<FileError> failure;
    SaveOutcome outcome;
    retryWhileHeld(path, [&] {
        try {
            outcome = saveOnce(document, path, written);
            failure.reset();
            return true;
        } catch (const FileError &error) {
            failure = error;
            return false;
        }
    });
    if (failure)
        throw *failure;
    return outcome;
}

} // namespace zarn

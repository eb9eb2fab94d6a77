#pragma once

#include "document/Errors.h"
#include "document/FileFingerprint.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace zarn {

// An ordered list of text lines, each held as the file's own bytes (UTF-8 on disk, but any byte
// sequence survives unchanged). Reading or replacing an index the document does not hold gives an
// empty text or changes nothing, so handlers can address lines without range checks.
//
// The lines' bytes live one after another in a single buffer, with a start and a length per line:
// a file of millions of lines is then one block of memory read front to back, not millions of small
// blocks scattered over the heap. A replaced or appended line goes to the end of the buffer; the
// bytes it leaves behind are dropped once they are as many as the live ones.
class LineDocument {
public:
    int lineCount() const { return static_cast<int>(spans_.size()); }
    bool isEmpty() const { return spans_.empty(); }
    // The memory the lines take: their bytes, those a replaced line left behind included, and
    // where each line lies.
    qsizetype memorySize() const { return text_.size() + static_cast<qsizetype>(spans_.size() * sizeof(Span)); }
    QByteArray line(int index) const { return lineView(index).toByteArray(); }
    // The line's bytes without a copy, valid until the document next changes.
    QByteArrayView lineView(int index) const;
    void replaceLine(int index, QByteArrayView text);
    void appendLine(QByteArrayView text);
    void clear();
    // A copy of every line, for the few places that want them as a list.
    std::vector<QByteArray> lines() const;

    friend bool operator==(const LineDocument &a, const LineDocument &b);
    friend bool operator!=(const LineDocument &a, const LineDocument &b) { return !(a == b); }

    // Splits file content into lines: LF and CR LF end a line, a lone CR is dropped, a final
    // terminator adds no empty line, an empty content gives no line.
    static LineDocument fromBytes(const QByteArray &content);
    // Every line followed by CR LF, the last one included.
    QByteArray toBytes() const;

private:
    friend LineDocument readLineDocument(const QString &path, FileFingerprint *fingerprint);
    class Splitter;
    struct Span {
        qsizetype start;
        qsizetype size;
    };
    void reserve(qsizetype bytes, qsizetype lines);
    void dropUnusedBytes();

    QByteArray text_;
    std::vector<Span> spans_;
    qsizetype unusedBytes_ = 0;
};

// Reads the whole file at path into a document, and the fingerprint of the bytes read when asked.
// Throws FileError when the file cannot be opened or read, is no regular file (a folder, a FIFO, a
// device) or is larger than kMaxDocumentBytes.
LineDocument readLineDocument(const QString &path, FileFingerprint *fingerprint = nullptr);

// What a save could not keep of the file it replaced.
struct SaveOutcome {
    // False when this user may not give the new file the old one's owner (or group, or mode): the
    // file is saved, but now belongs to whoever saved it.
    bool ownerKept = true;
};

// Writes the document atomically under a staging name beside the file (StagedFile): the old file
// stays whole unless the new content was written and synced completely. Through a link, the file
// it names is replaced and the link stays. The new file takes the old one's owner, group and mode
// where this user may. Only a regular file is replaced: a folder, FIFO or device at the path is
// refused untouched. A file held open by another program for a moment is waited for (see
// retryWhileHeld). Gives the fingerprint of the bytes written when asked. Throws FileError on
// failure.
SaveOutcome saveLineDocument(const LineDocument &document, const QString &path, FileFingerprint *written = nullptr);

} // namespace zarn

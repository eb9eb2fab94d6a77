#pragma once

#include "document/Errors.h"
#include "document/FileFingerprint.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace zarn {

// An ordered list of text lines, each held as the file's own bytes (UTF-8 on disk, but any byte
// sequence survives unchanged). Reading or replacing an index the document does not hold gives an
// empty text or changes nothing, so handlers can address lines without range checks.
class LineDocument {
public:
    int lineCount() const { return static_cast<int>(lines_.size()); }
    bool isEmpty() const { return lines_.empty(); }
    QByteArray line(int index) const;
    void replaceLine(int index, const QByteArray &text);
    void appendLine(const QByteArray &text) { lines_.push_back(text); }
    void clear() { lines_.clear(); }
    const std::vector<QByteArray> &lines() const { return lines_; }

    // Splits file content into lines: LF and CR LF end a line, a lone CR is dropped, a final
    // terminator adds no empty line, an empty content gives no line.
    static LineDocument fromBytes(const QByteArray &content);
    // Every line followed by CR LF, the last one included.
    QByteArray toBytes() const;

private:
    friend LineDocument readLineDocument(const QString &path, FileFingerprint *fingerprint);
    std::vector<QByteArray> lines_;
};

// Reads the whole file at path into a document, and the fingerprint of the bytes read when asked.
// Throws FileError when the file cannot be opened or read (a folder at the path counts as
// unreadable).
LineDocument readLineDocument(const QString &path, FileFingerprint *fingerprint = nullptr);

// Writes the document atomically: the old file stays whole unless the new content was written,
// flushed and synced completely. Keeps the old file's permissions. A file held open by another
// program for a moment is waited for (see retryWhileHeld). Gives the fingerprint of the bytes
// written when asked. Throws FileError on failure.
void saveLineDocument(const LineDocument &document, const QString &path, FileFingerprint *written = nullptr);

} // namespace zarn

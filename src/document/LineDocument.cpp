#include "document/LineDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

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

LineDocument LineDocument::fromBytes(const QByteArray &content)
{
    LineDocument document;
    const qsizetype size = content.size();
    const char *data = content.constData();
    document.lines_.reserve(static_cast<size_t>(content.count('\n')) + 1);
    qsizetype start = 0;
    // Each line is made once at its own size (a million lines make a million allocations, not a
    // growing buffer each); a CR, part of CR LF or alone, leaves nothing in the line.
    while (start < size) {
        const char *lf = static_cast<const char *>(std::memchr(data + start, '\n', static_cast<size_t>(size - start)));
        const qsizetype end = lf ? lf - data : size;
        QByteArray line(data + start, end - start);
        if (line.contains('\r'))
            line.removeIf([](char c) { return c == '\r'; });
        // A last line without a terminator counts; lone CRs after the last LF make no line.
        if (lf || !line.isEmpty())
            document.lines_.push_back(std::move(line));
        start = end + 1;
    }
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

} // namespace

LineDocument readLineDocument(const QString &path)
{
    if (QFileInfo(path).isDir())
        throw FileError(describe(QStringLiteral("Cannot open file"), path, QStringLiteral("Is a directory")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(describe(QStringLiteral("Cannot open file"), path, file.errorString()));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(describe(QStringLiteral("Read error on file"), path, file.errorString()));
    return LineDocument::fromBytes(content);
}

void saveLineDocument(const LineDocument &document, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(describe(QStringLiteral("Cannot create file"), path, file.errorString()));
    const QByteArray content = document.toBytes();
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileError(describe(QStringLiteral("Write error on file"), path, reason));
    }
    // QSaveFile does not sync; a rename over the old file before the data is on disk could leave
    // an empty file after a power cut.
    if (::fsync(file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        throw FileError(describe(QStringLiteral("Write error on file"), path, reason));
    }
    if (!file.commit())
        throw FileError(describe(QStringLiteral("Write error on file"), path, file.errorString()));
}

} // namespace zarn

#include "finder/LauncherYaml.h"

#include <QList>
#include <QStringView>

namespace zarn {

namespace {

qsizetype indentOf(QStringView line)
{
    qsizetype indent = 0;
    while (indent < line.size() && line.at(indent) == QLatin1Char(' '))
        ++indent;
    return indent;
}

// Splits "key: value" at the first colon that ends the key (one followed by a blank or the end).
bool splitKey(QStringView content, QStringView &key, QStringView &value)
{
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content.at(i) != QLatin1Char(':'))
            continue;
        if (i + 1 == content.size() || content.at(i + 1).isSpace()) {
            key = content.left(i).trimmed();
            value = content.mid(i + 1).trimmed();
            return true;
        }
    }
    return false;
}

QString singleQuoted(QStringView value)
{
    QString text;
    for (qsizetype i = 1; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\'')) {
            if (i + 1 < value.size() && value.at(i + 1) == QLatin1Char('\'')) {
                text += QLatin1Char('\'');
                ++i;
                continue;
            }
            break;
        }
        text += value.at(i);
    }
    return text;
}

QString doubleQuoted(QStringView value)
{
    QString text;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('"'))
            break;
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar escaped = value.at(++i);
        if (escaped == QLatin1Char('u') && i + 4 < value.size()) {
            bool isHex = false;
            const ushort code = value.mid(i + 1, 4).toUShort(&isHex, 16);
            if (isHex) {
                text += QChar(code);
                i += 4;
                continue;
            }
        }
        if (escaped == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (escaped == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else
            text += escaped;
    }
    return text;
}

// A scalar as YAML reads it; a plain `~` or `null` is no value.
QString scalar(QStringView value)
{
    if (value.startsWith(QLatin1Char('\'')))
        return singleQuoted(value);
    if (value.startsWith(QLatin1Char('"')))
        return doubleQuoted(value);
    const qsizetype comment = value.indexOf(QLatin1String(" #"));
    const QStringView plain = (comment < 0 ? value : value.left(comment)).trimmed();
    if (plain == QLatin1String("~") || plain == QLatin1String("null"))
        return {};
    return plain.toString();
}

// Whether the text ends in a backslash that escapes the line break after it (an odd number of them).
bool endsInEscape(const QString &text)
{
    qsizetype count = 0;
    while (count < text.size() && text.at(text.size() - 1 - count) == QLatin1Char('\\'))
        ++count;
    return count % 2 == 1;
}

// A value that the YAML writer wrapped over several lines, made one line again as YAML folds it:
// a line break between two lines is a blank, an empty line a line break, and in double quotes a
// backslash at the end of a line joins the lines with nothing between them.
QString unwrapped(QStringView firstLine, const QList<QStringView> &moreLines)
{
    QString text = firstLine.toString();
    const bool doubleQuoted = text.startsWith(QLatin1Char('"'));
    for (const QStringView line : moreLines) {
        const QStringView part = line.trimmed();
        if (part.isEmpty()) {
            text += QLatin1Char('\n');
        } else if (doubleQuoted && endsInEscape(text)) {
            text.chop(1);
            text += part;
        } else {
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
                text += QLatin1Char(' ');
            text += part;
        }
    }
    return text;
}

// The lines after `at` that go on with its value: deeper than `indent`, or empty between such lines.
QList<QStringView> continuationLines(const QList<QStringView> &lines, qsizetype at, qsizetype indent)
{
    QList<QStringView> moreLines;
    for (qsizetype next = at + 1; next < lines.size(); ++next) {
        const QStringView following = lines.at(next);
        if (!following.trimmed().isEmpty() && indentOf(following) <= indent)
            break;
        moreLines.append(following);
    }
    return moreLines;
}

} // namespace

QHash<QString, QString> yamlScalars(const QByteArray &yaml, const QString &section)
{
    const QString text = QString::fromUtf8(yaml);
    QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    for (QStringView &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    QHash<QString, QString> values;
    const bool topLevel = section.isEmpty();
    bool inSection = topLevel;
    // The indent of the keys read: 0 at the top level, that of the first key under the section else.
    qsizetype keyIndent = topLevel ? 0 : -1;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QStringView line = lines.at(at);
        const qsizetype indent = indentOf(line);
        const QStringView content = line.mid(indent);
        if (content.trimmed().isEmpty() || content.startsWith(QLatin1Char('#')))
            continue;
        QStringView key;
        QStringView value;
        const bool isKey = splitKey(content, key, value);
        if (!topLevel && indent == 0) {
            inSection = isKey && key == section && (value.isEmpty() || value.startsWith(QLatin1Char('#')));
            keyIndent = -1;
            continue;
        }
        if (!inSection)
            continue;
        if (keyIndent < 0)
            keyIndent = indent;
        if (indent != keyIndent || !isKey)
            continue;
        QList<QStringView> moreLines = continuationLines(lines, at, keyIndent);
        at += moreLines.size();
        while (!moreLines.isEmpty() && moreLines.last().trimmed().isEmpty())
            moreLines.removeLast();
        // A key with nothing after it heads a nested block (a mapping, or a list of "- " items),
        // which is no scalar.
        QStringView nestedKey;
        QStringView nestedValue;
        const bool nested = value.isEmpty() && !moreLines.isEmpty()
            && (splitKey(moreLines.first().trimmed(), nestedKey, nestedValue)
                || moreLines.first().trimmed().startsWith(QLatin1String("- ")));
        if (!nested)
            values.insert(key.toString(), scalar(unwrapped(value, moreLines)));
    }
    return values;
}

} // namespace zarn

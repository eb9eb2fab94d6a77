#include "finder/LutrisGames.h"

#include "finder/FolderChecks.h"

#include <QDir>
#include <QFile>

namespace zarn {

namespace {

// A game file is a page of settings; a larger file is not one.
constexpr qint64 kMaxGameFileSize = 1024 * 1024;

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

QString withHome(const QString &path, const QString &homeFolder)
{
    if (!path.startsWith(QLatin1String("~/")) || homeFolder.isEmpty())
        return path;
    return childPath(homeFolder, path.mid(2));
}

} // namespace

QString lutrisPrefixFromYaml(const QByteArray &yaml, const QString &homeFolder)
{
    const QString text = QString::fromUtf8(yaml);
    bool inGame = false;
    qsizetype childIndent = -1;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype indent = indentOf(line);
        const QStringView content = line.mid(indent);
        if (content.trimmed().isEmpty() || content.startsWith(QLatin1Char('#')))
            continue;
        QStringView key;
        QStringView value;
        const bool isKey = splitKey(content, key, value);
        if (indent == 0) {
            inGame = isKey && key == QLatin1String("game") && (value.isEmpty() || value.startsWith(QLatin1Char('#')));
            childIndent = -1;
            continue;
        }
        if (!inGame)
            continue;
        if (childIndent < 0)
            childIndent = indent;
        if (indent != childIndent || !isKey || key != QLatin1String("prefix"))
            continue;
        const QString prefix = withHome(scalar(value), homeFolder);
        return prefix.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(prefix) ? prefix : QString();
    }
    return {};
}

QStringList lutrisPrefixes(const QString &homeFolder)
{
    QStringList prefixes;
    for (const QString &lutrisFolder :
        {QStringLiteral(".config/lutris/games"), QStringLiteral(".local/share/lutris/games")}) {
        const QFileInfoList gameFiles
            = QDir(childPath(homeFolder, lutrisFolder))
                  .entryInfoList({QStringLiteral("*.yml")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &gameFile : gameFiles) {
            QFile file(gameFile.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString prefix = lutrisPrefixFromYaml(file.read(kMaxGameFileSize), homeFolder);
            if (!prefix.isEmpty())
                prefixes.append(prefix);
        }
    }
    return prefixes;
}

} // namespace zarn

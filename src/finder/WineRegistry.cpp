#include "finder/WineRegistry.h"

#include "finder/FolderChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>

namespace zarn {

namespace {

// The uninstall keys of either view: Software\Microsoft\Windows\CurrentVersion\Uninstall\<program>
// or Software\Wow6432Node\Microsoft\...\Uninstall\<program>, relative to the file's root.
bool isUninstallKey(const QString &key)
{
    static const QLatin1String kUninstall("\\microsoft\\windows\\currentversion\\uninstall\\");
    const QString folded = key.toCaseFolded();
    for (const QLatin1String root : {QLatin1String("software"), QLatin1String("software\\wow6432node")}) {
        const QString start = root + kUninstall;
        if (folded.startsWith(start) && folded.size() > start.size()
            && !QStringView(folded).mid(start.size()).contains(QLatin1Char('\\')))
            return true;
    }
    return false;
}

int hexValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

QChar letterEscape(QChar c)
{
    switch (c.unicode()) {
    case 'a':
        return QChar(0x07);
    case 'b':
        return QChar(0x08);
    case 'e':
        return QChar(0x1b);
    case 'f':
        return QChar(0x0c);
    case 'n':
        return QChar(0x0a);
    case 'r':
        return QChar(0x0d);
    case 't':
        return QChar(0x09);
    case 'v':
        return QChar(0x0b);
    default:
        return c;
    }
}

// Text in Wine's escapes up to the first unescaped `end`; `length` as for wineRegistryString.
QString decodedUpTo(QStringView text, QChar end, qsizetype &length)
{
    QString decoded;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == end) {
            length = at + 1;
            return decoded;
        }
        if (c != QLatin1Char('\\') || at + 1 == text.size()) {
            decoded += c;
            continue;
        }
        const QChar escaped = text.at(++at);
        if (escaped == QLatin1Char('x')) {
            // Up to four hex digits: one UTF-16 unit.
            int code = 0;
            int digits = 0;
            while (digits < 4 && at + 1 < text.size() && hexValue(text.at(at + 1)) >= 0) {
                code = code * 16 + hexValue(text.at(++at));
                ++digits;
            }
            decoded += digits > 0 ? QChar(static_cast<char16_t>(code)) : escaped;
        } else if (escaped >= QLatin1Char('0') && escaped <= QLatin1Char('7')) {
            int code = escaped.unicode() - '0';
            for (int digits = 1; digits < 3 && at + 1 < text.size() && text.at(at + 1) >= QLatin1Char('0')
                 && text.at(at + 1) <= QLatin1Char('7');
                 ++digits)
                code = code * 8 + (text.at(++at).unicode() - '0');
            decoded += QChar(static_cast<char16_t>(code));
        } else {
            decoded += letterEscape(escaped);
        }
    }
    length = -1;
    return decoded;
}

// The key name of a "[key] time" line, decoded; empty for a line that is none.
QString keyOfLine(QStringView line)
{
    qsizetype length = 0;
    const QString key = decodedUpTo(line.mid(1), QLatin1Char(']'), length);
    return length < 0 ? QString() : key;
}

// A value line "name"="text" or "name"=str(2):"text": its name and its text; false for a value
// of another kind (hex, dword) or a line that is none.
bool stringValueOfLine(QStringView line, QString &name, QString &value)
{
    if (!line.startsWith(QLatin1Char('"')))
        return false;
    qsizetype length = 0;
    name = decodedUpTo(line.mid(1), QLatin1Char('"'), length);
    if (length < 0)
        return false;
    QStringView rest = line.mid(1 + length);
    if (!rest.startsWith(QLatin1Char('=')))
        return false;
    rest = rest.mid(1);
    if (rest.startsWith(QLatin1String("str(2):")))
        rest = rest.mid(7);
    if (!rest.startsWith(QLatin1Char('"')))
        return false;
    value = decodedUpTo(rest.mid(1), QLatin1Char('"'), length);
    return length >= 0;
}

void keepEntry(QList<UninstallEntry> &entries, bool inUninstallKey, const UninstallEntry &entry)
{
    if (inUninstallKey && !entry.displayName.isEmpty())
        entries.append(entry);
}

} // namespace

QString wineRegistryString(QStringView text, qsizetype &length)
{
    return decodedUpTo(text, QLatin1Char('"'), length);
}

QList<UninstallEntry> wineUninstallEntries(const QByteArray &registryFile)
{
    // Wine writes the file in ASCII, escaping every other character. A prefix's system.reg runs to
    // megabytes, so lines are looked at as bytes and only those of uninstall keys are decoded.
    QList<UninstallEntry> entries;
    bool inUninstallKey = false;
    UninstallEntry entry;
    const QByteArrayView file(registryFile);
    for (qsizetype start = 0; start < file.size();) {
        qsizetype end = file.indexOf('\n', start);
        if (end < 0)
            end = file.size();
        QByteArrayView line = file.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('[')) {
            keepEntry(entries, inUninstallKey, entry);
            entry = {};
            // Most keys are passed over on a look at their bytes, without decoding them.
            inUninstallKey = QLatin1StringView(line).contains(QLatin1String("\\\\Uninstall\\\\"), Qt::CaseInsensitive)
                && isUninstallKey(keyOfLine(QString::fromLatin1(line)));
            continue;
        }
        QString name;
        QString value;
        if (!inUninstallKey || !line.startsWith('"') || !stringValueOfLine(QString::fromLatin1(line), name, value))
            continue;
        if (name.compare(QLatin1String("DisplayName"), Qt::CaseInsensitive) == 0)
            entry.displayName = value;
        else if (name.compare(QLatin1String("InstallLocation"), Qt::CaseInsensitive) == 0)
            entry.installLocation = value;
        else if (name.compare(QLatin1String("DisplayIcon"), Qt::CaseInsensitive) == 0)
            entry.displayIcon = value;
    }
    keepEntry(entries, inUninstallKey, entry);
    return entries;
}

QString prefixFolderOfWindowsPath(const QString &prefix, const QString &windowsPath)
{
    const QString path = QString(windowsPath).remove(QLatin1Char('"')).trimmed();
    if (path.size() < 2 || path.at(1) != QLatin1Char(':') || !path.at(0).isLetter() || path.at(0).unicode() > 127)
        return {};
    // Wine names its drive links in small letters.
    QString folder = childPath(prefix, QStringLiteral("dosdevices/") + path.at(0).toLower() + QLatin1Char(':'));
    if (!QFileInfo(folder).isDir())
        return {};
    const QStringList parts = path.mid(2).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
        const QString exact = childPath(folder, part);
        if (QFileInfo(exact).isDir()) {
            folder = exact;
            continue;
        }
        // Windows names match in any letter case; Linux folders do not.
        QString found;
        for (const QFileInfo &child : subfolders(folder)) {
            if (child.fileName().compare(part, Qt::CaseInsensitive) == 0) {
                found = child.filePath();
                break;
            }
        }
        if (found.isEmpty())
            return {};
        folder = found;
    }
    // Spelt where it is, not through the prefix's drive links.
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace zarn

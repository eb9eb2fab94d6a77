#include "finder/WineRegistry.h"

#include "finder/FolderChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>
#include <QtAlgorithms>

#include <atomic>

#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
#endif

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
    // Most text holds no escape: what comes before the first one is taken whole.
    qsizetype plain = 0;
    while (plain < text.size() && text.at(plain) != end && text.at(plain) != QLatin1Char('\\'))
        ++plain;
    QString decoded = text.first(plain).toString();
    for (qsizetype at = plain; at < text.size(); ++at) {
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

// The bytes of every uninstall key's "\\Uninstall\\" as Wine escapes it, in small letters.
constexpr char kUninstallPath[] = "\\\\uninstall\\\\";
constexpr qsizetype kUninstallPathLength = sizeof(kUninstallPath) - 1;
// Where its 'u' and the backslash after "uninstall" lie in it.
constexpr qsizetype kUninstallU = 2;
constexpr qsizetype kUninstallBackslash = 11;

bool isUninstallPathAt(QByteArrayView bytes, qsizetype at)
{
    for (qsizetype i = 0; i < kUninstallPathLength; ++i) {
        char c = bytes.at(at + i);
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != kUninstallPath[i])
            return false;
    }
    return true;
}

#if defined(__SSE2__)
// The first of a block's candidates, one bit for each of the 64 bytes from `at` on, that begins
// kUninstallPath; -1 when none does.
qsizetype firstUninstallPathAmong(QByteArrayView bytes, qsizetype at, quint64 candidates)
{
    for (quint64 left = candidates; left; left &= left - 1) {
        const qsizetype candidate = at + qCountTrailingZeroBits(left);
        if (candidate + kUninstallPathLength <= bytes.size() && isUninstallPathAt(bytes, candidate))
            return candidate;
    }
    return -1;
}

// The first place from `at` on, in whole blocks of 64 bytes, with a 'u' or 'U' and a backslash nine
// bytes after it that begins kUninstallPath; where the blocks that fit end otherwise, in `at`.
qsizetype findUninstallPathInBlocksSse2(QByteArrayView bytes, qsizetype &at)
{
    const __m128i smallU = _mm_set1_epi8('u');
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i backslash = _mm_set1_epi8('\\');
    const auto candidatesAt = [&](qsizetype block) {
        const __m128i letters = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.data() + block + kUninstallU));
        const __m128i after
            = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes.data() + block + kUninstallBackslash));
        return quint64(static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(letters, caseBit), smallU), _mm_cmpeq_epi8(after, backslash)))));
    };
    for (; at + kUninstallBackslash + 64 <= bytes.size(); at += 64) {
        const qsizetype found = firstUninstallPathAmong(bytes, at,
            candidatesAt(at) | candidatesAt(at + 16) << 16 | candidatesAt(at + 32) << 32 | candidatesAt(at + 48) << 48);
        if (found >= 0)
            return found;
    }
    return -1;
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZARN_HAS_AVX2_SEARCH
// The same, 32 bytes to a step, on processors that have AVX2 (nearly every one of the last ten
// years); the program itself is built for any x86-64.
__attribute__((target("avx2"))) qsizetype findUninstallPathInBlocksAvx2(QByteArrayView bytes, qsizetype &at)
{
    const __m256i smallU = _mm256_set1_epi8('u');
    const __m256i caseBit = _mm256_set1_epi8(0x20);
    const __m256i backslash = _mm256_set1_epi8('\\');
    const auto candidatesAt = [&](qsizetype block) __attribute__((target("avx2")))
    {
        const __m256i letters
            = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes.data() + block + kUninstallU));
        const __m256i after
            = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes.data() + block + kUninstallBackslash));
        return quint64(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(
            _mm256_cmpeq_epi8(_mm256_or_si256(letters, caseBit), smallU), _mm256_cmpeq_epi8(after, backslash)))));
    };
    for (; at + kUninstallBackslash + 64 <= bytes.size(); at += 64) {
        const qsizetype found = firstUninstallPathAmong(bytes, at, candidatesAt(at) | candidatesAt(at + 32) << 32);
        if (found >= 0)
            return found;
    }
    return -1;
}

// The same, 64 bytes to a step, where the processor has AVX-512 (its byte compares give masks
// directly, at about half the instructions of AVX2 per byte).
__attribute__((target("avx512f,avx512bw"))) qsizetype findUninstallPathInBlocksAvx512(
    QByteArrayView bytes, qsizetype &at)
{
    const __m512i smallU = _mm512_set1_epi8('u');
    const __m512i caseBit = _mm512_set1_epi8(0x20);
    const __m512i backslash = _mm512_set1_epi8('\\');
    const auto candidatesAt = [&](qsizetype block) __attribute__((target("avx512f,avx512bw")))
    {
        const __m512i letters = _mm512_loadu_si512(bytes.data() + block + kUninstallU);
        const __m512i after = _mm512_loadu_si512(bytes.data() + block + kUninstallBackslash);
        return quint64(_mm512_mask_cmpeq_epi8_mask(
            _mm512_cmpeq_epi8_mask(after, backslash), _mm512_or_si512(letters, caseBit), smallU));
    };
    for (; at + kUninstallBackslash + 64 <= bytes.size(); at += 64) {
        const qsizetype found = firstUninstallPathAmong(bytes, at, candidatesAt(at));
        if (found >= 0)
            return found;
    }
    return -1;
}
#endif

std::atomic<int> widestSearchForTests {kWidestRegistrySearch};

// Where kUninstallPath begins, in any letter case, from `from` on; -1 when nowhere. This is the
// search's inner loop over megabytes of registry, so it looks at many places at once where it can.
qsizetype findUninstallPath(QByteArrayView bytes, qsizetype from)
{
    qsizetype at = from;
    [[maybe_unused]] const int widest = widestSearchForTests.load(std::memory_order_relaxed);
#if defined(ZARN_HAS_AVX2_SEARCH)
    static const bool hasAvx512 = __builtin_cpu_supports("avx512bw");
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    const qsizetype found = hasAvx512 && widest >= 3 ? findUninstallPathInBlocksAvx512(bytes, at)
        : hasAvx2 && widest >= 2                     ? findUninstallPathInBlocksAvx2(bytes, at)
        : widest >= 1                                ? findUninstallPathInBlocksSse2(bytes, at)
                                                     : -1;
#elif defined(__SSE2__)
    const qsizetype found = widest >= 1 ? findUninstallPathInBlocksSse2(bytes, at) : -1;
#else
    const qsizetype found = -1;
#endif
    if (found >= 0)
        return found;
    for (; at + kUninstallPathLength <= bytes.size(); ++at) {
        if (isUninstallPathAt(bytes, at))
            return at;
    }
    return -1;
}

qsizetype lineEndOf(QByteArrayView file, qsizetype at)
{
    const qsizetype end = file.indexOf('\n', at);
    return end < 0 ? file.size() : end;
}

QByteArrayView lineAt(QByteArrayView file, qsizetype start, qsizetype end)
{
    QByteArrayView line = file.sliced(start, end - start);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// The values of an uninstall key that the search reads, each by its name in quotes as Wine writes
// it (plainly, in any letter case), and the field it fills.
struct ReadValue {
    QByteArrayView quotedName;
    QString UninstallEntry::*field;
};
constexpr ReadValue kReadValues[] = {
    {"\"DisplayName\"", &UninstallEntry::displayName},
    {"\"InstallLocation\"", &UninstallEntry::installLocation},
    {"\"DisplayIcon\"", &UninstallEntry::displayIcon},
};

// The field a value line fills; null for a value the search does not read.
QString UninstallEntry::*fieldOfValueLine(QByteArrayView line)
{
    for (const ReadValue &read : kReadValues) {
        const QByteArrayView name = read.quotedName;
        if (line.size() >= name.size()
            && QLatin1StringView(line.first(name.size())).compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
            return read.field;
    }
    return nullptr;
}

// Reads the key whose line begins at `start` and, when it is an uninstall key, its values up to the
// next key line; returns where the next line to search begins.
qsizetype readUninstallKey(QByteArrayView file, qsizetype start, QList<UninstallEntry> &entries)
{
    qsizetype end = lineEndOf(file, start);
    if (!isUninstallKey(keyOfLine(QString::fromLatin1(lineAt(file, start, end)))))
        return end + 1;
    UninstallEntry entry;
    for (start = end + 1; start < file.size() && file.at(start) != '['; start = end + 1) {
        end = lineEndOf(file, start);
        const QByteArrayView line = lineAt(file, start, end);
        QString name;
        QString value;
        // Only the values read are decoded; Wine writes their names plainly.
        QString UninstallEntry::*const field = fieldOfValueLine(line);
        if (field && stringValueOfLine(QString::fromLatin1(line), name, value))
            entry.*field = value;
    }
    if (!entry.displayName.isEmpty())
        entries.append(entry);
    return start;
}

} // namespace

void setRegistrySearchWidthForTests(int widest)
{
    widestSearchForTests.store(widest, std::memory_order_relaxed);
}

QString wineRegistryString(QStringView text, qsizetype &length)
{
    return decodedUpTo(text, QLatin1Char('"'), length);
}

QList<UninstallEntry> wineUninstallEntries(const QByteArray &registryFile)
{
    // Wine writes the file in ASCII, escaping every other character. A prefix's system.reg runs to
    // megabytes of keys that are no uninstall keys, so the file is searched for the path every
    // uninstall key holds, and only the keys found so are read line by line and decoded.
    QList<UninstallEntry> entries;
    const QByteArrayView file(registryFile);
    for (qsizetype at = findUninstallPath(file, 0); at >= 0;) {
        const qsizetype lineStart = at == 0 ? 0 : file.lastIndexOf('\n', at - 1) + 1;
        // A value that names the path is passed over with the rest of its line.
        const qsizetype next
            = file.at(lineStart) == '[' ? readUninstallKey(file, lineStart, entries) : lineEndOf(file, at) + 1;
        at = next < file.size() ? findUninstallPath(file, next) : -1;
    }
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
    const QStringList parts
        = path.mid(2).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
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
        for (const FolderEntry &child : listFolder(folder).subfolders) {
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

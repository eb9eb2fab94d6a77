/*
 * Rules for reading and rewriting single lines of text: word search and swap, number checks, comma
 * lists, cutting by UTF-8 characters, and finding a setting's value. No function keeps state
 * between calls. The cutting functions step through text with utf8CharLength, so they agree on
 * where a character begins. The setting functions go by the first occurrence of the key text;
 * sameSettingValue compares what settingValueText extracts, and keepTextBeforeKey joins lines at
 * the place rewritableStart gives.
 */
#include "document/TextRules.h"

#include "document/Errors.h"

#include <limits>

namespace zarn::text {

namespace {

// Folds only ASCII capitals, and only in data, so lowerWord must already be lower case. Both
// pointers must have length readable bytes.
bool equalsIgnoringCase(const char *data, const char *lowerWord, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        char c = data[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i])
            return false;
    }
    return true;
}

qsizetype findIgnoringCase(const QByteArray &text, const char *lowerWord, qsizetype length, qsizetype from)
{
    const char *data = text.constData();
    // The bound keeps the comparison inside the text; a text shorter than the word is never
    // compared.
    for (qsizetype i = from; i + length <= text.size(); ++i)
        if (equalsIgnoringCase(data + i, lowerWord, length))
            return i;
    return -1;
}

} // namespace

bool falseTest(const QByteArray &line)
{
    // Matches anywhere in the line, also inside a longer word.
    return findIgnoringCase(line, "false", 5, 0) >= 0;
}

QByteArray numberFilter(const QByteArray &line)
{
    QByteArray kept;
    // The result need not be a number: "-1.2.3" gives "1.2.3", and a line without digits or dots
    // gives an empty text.
    for (const char c : line)
        if ((c >= '0' && c <= '9') || c == '.')
            kept.append(c);
    return kept;
}

QString notAnIntegerMessage(const QByteArray &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(text));
}

QString listIndexMessage(int index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

int toWholeNumber(const QByteArray &text)
{
    // Without this check an empty text would pass the loop and come out as 0.
    if (text.isEmpty())
        throw ConversionError(notAnIntegerMessage(text));
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            throw ConversionError(notAnIntegerMessage(text));
        value = value * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit value far from overflow however long the text
        // is; "2147483648" throws on its last digit.
        if (value > std::numeric_limits<qint32>::max())
            throw ConversionError(notAnIntegerMessage(text));
    }
    return static_cast<int>(value);
}

QByteArrayList splitCommaList(const QByteArray &text)
{
    QByteArrayList items;
    const qsizetype size = text.size();
    // NUL is left out on purpose, as it ends the list. Bytes of multi-byte characters fail the
    // test whether char is signed or not.
    const auto isSkippable = [](char c) { return c >= 1 && c <= 32; };
    qsizetype i = 0;
    while (i < size && isSkippable(text.at(i)))
        ++i;
    // Each pass reads one item, then the blanks and at most one comma after it. Blanks alone also
    // separate items, so "a b" gives two, and ",a" gives an empty item and "a".
    while (i < size) {
        QByteArray item;
        if (text.at(i) == '"') {
            ++i;
            // Commas and blanks are ordinary text inside quotes. If the closing quote is missing,
            // the item runs to the end of the text.
            while (i < size) {
                if (text.at(i) == '"') {
                    if (i + 1 < size && text.at(i + 1) == '"') {
                        item.append('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item.append(text.at(i));
                ++i;
            }
        } else {
            const qsizetype start = i;
            // The cast keeps bytes above 127 in the item; as signed chars they would be negative
            // and end it.
            while (i < size && text.at(i) != ',' && static_cast<unsigned char>(text.at(i)) > 32)
                ++i;
            item = text.mid(start, i - start);
        }
        items.append(item);
        while (i < size && isSkippable(text.at(i)))
            ++i;
        if (i < size && text.at(i) == ',') {
            ++i;
            // Only a comma that is the last byte adds the empty item: "a," gives two items, but
            // "a, " gives one.
            if (i == size) {
                items.append(QByteArray());
                break;
            }
            while (i < size && isSkippable(text.at(i)))
                ++i;
        } else if (i < size && text.at(i) == '\0') {
            // A NUL byte neither belongs to an item nor is skipped: the list ends there.
            break;
        }
    }
    return items;
}

QByteArray swapBooleanWords(const QByteArray &line, bool ticked)
{
    const char *from = ticked ? "false" : "true";
    const qsizetype fromLength = ticked ? 5 : 4;
    const QByteArray to = ticked ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    QByteArray result;
    qsizetype position = 0;
    for (;;) {
        // The search runs over the original line, never over the result, so a word just written is
        // not matched again.
        const qsizetype hit = findIgnoringCase(line, from, fromLength, position);
        if (hit < 0)
            break;
        result.append(line.constData() + position, hit - position);
        result.append(to);
        position = hit + fromLength;
    }
    // Any hit moves position past the word, so 0 means that nothing was found.
    if (position == 0)
        return line;
    result.append(line.constData() + position, line.size() - position);
    return result;
}

// Needs at least one available byte. The result is never below 1, so loops that add it to their
// offset always move on, even through invalid bytes.
qsizetype utf8CharLength(const char *data, qsizetype available)
{
    const auto lead = static_cast<unsigned char>(data[0]);
    qsizetype length = 1;
    // Lead bytes C0, C1 and those above F4 start no valid character and keep the length 1, as do
    // stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A sequence cut off by the end of the text counts byte by byte.
    if (length > available)
        return 1;
    for (qsizetype k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(data[k]) & 0xC0) != 0x80)
            return 1;
    // Overlong forms, surrogates and code points past U+10FFFF are not characters either.
    const auto second = length > 1 ? static_cast<unsigned char>(data[1]) : 0;
    // The second byte settles these cases: ED A0 80 would encode the surrogate U+D800, so ED
    // counts alone.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90)
        || (lead == 0xF4 && second > 0x8F))
        return 1;
    return length;
}

namespace {

// Byte offset of the start of each character, plus the end.
std::vector<qsizetype> charStarts(const QByteArray &text)
{
    // Holds one entry more than there are characters: "aé" is three bytes and gives 0, 1, 3; an
    // empty text gives just 0.
    std::vector<qsizetype> starts;
    qsizetype i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        i += utf8CharLength(text.constData() + i, text.size() - i);
    }
    starts.push_back(text.size());
    return starts;
}

} // namespace

namespace {

// Checks the form only, not the range. A minus sign passes here, while toWholeNumber throws on it.
template <typename Text> bool matchesNumber(const Text &text, bool fractionAllowed)
{
    qsizetype i = text.size() > 0 && text[0] == u'-' ? 1 : 0;
    // Moves the shared index past a run of digits and demands at least one, so "-", ".5" and "1."
    // all fail.
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i > start;
    };
    if (!digits())
        return false;
    if (fractionAllowed && i < text.size() && text[i] == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    // Anything left over fails, such as the ".5" of "1.5" when no fraction is allowed.
    return i == text.size();
}

} // namespace

bool isWholeNumber(QStringView text)
{
    return matchesNumber(text, false);
}

bool isNumber(QStringView text)
{
    return matchesNumber(text, true);
}

bool isNumber(QByteArrayView text)
{
    return matchesNumber(text, true);
}

QByteArray dropFirstChars(const QByteArray &text, qsizetype count)
{
    qsizetype i = 0;
    // A count past the end gives an empty text. firstChars walks the same way, so both results for
    // one count join up to the whole text.
    for (qsizetype n = 0; n < count && i < text.size(); ++n)
        i += utf8CharLength(text.constData() + i, text.size() - i);
    return text.mid(i);
}

QByteArray firstChars(const QByteArray &text, qsizetype count)
{
    qsizetype i = 0;
    for (qsizetype n = 0; n < count && i < text.size(); ++n)
        i += utf8CharLength(text.constData() + i, text.size() - i);
    return text.left(i);
}

QByteArray lastChar(const QByteArray &text)
{
    if (text.isEmpty())
        return {};
    const auto starts = charStarts(text);
    // The last entry is the end of the text, so the one before it starts the last character. The
    // empty check above guarantees both entries.
    const qsizetype begin = starts[starts.size() - 2];
    return text.mid(begin);
}

QByteArray dropLastChar(const QByteArray &text)
{
    if (text.isEmpty())
        return {};
    const auto starts = charStarts(text);
    return text.left(starts[starts.size() - 2]);
}

QByteArray dropNextToLastChar(const QByteArray &text)
{
    const auto starts = charStarts(text);
    if (starts.size() < 3) // fewer than two characters: nothing stands before the last one
        return text;
    // For "abc" the starts are 0, 1, 2, 3, so begin is 1 and end is 2, which leaves "ac".
    const qsizetype begin = starts[starts.size() - 3];
    const qsizetype end = starts[starts.size() - 2];
    return text.left(begin) + text.mid(end);
}

} // namespace zarn::text

namespace zarn::text {

qsizetype rewritableStart(const QByteArray &line, const QByteArray &keyText)
{
    const qsizetype key = line.indexOf(keyText);
    // A missing key and a key at the very start both make the whole line rewritable.
    if (key <= 0)
        return 0;
    for (qsizetype i = 0; i < key; ++i)
        if (line.at(i) != ' ' && line.at(i) != '\t')
            return key;
    return 0;
}

QByteArray keepTextBeforeKey(const QByteArray &oldLine, const QByteArray &newLine, const QByteArray &keyText)
{
    const qsizetype start = rewritableStart(oldLine, keyText);
    const qsizetype newKey = newLine.indexOf(keyText);
    // Without a key in the new line there is no place to join, so it is returned whole. Otherwise
    // an old "{ "a": 1," and a new "  "a": 2," give "{ "a": 2,".
    if (start == 0 || newKey < 0)
        return newLine;
    return oldLine.left(start) + newLine.mid(newKey);
}

QByteArray settingValueText(const QByteArray &line, const QByteArray &keyText)
{
    const qsizetype key = line.indexOf(keyText);
    qsizetype start = key < 0 ? 0 : key + keyText.size();
    // Searching after the key skips colons that stand before it. Without a key the search covers
    // the whole line.
    const qsizetype colon = line.indexOf(':', start);
    if (colon >= 0)
        start = colon + 1;
    QByteArray value = line.mid(start);
    const qsizetype comment = value.indexOf("//");
    if (comment >= 0)
        value.truncate(comment);
    value = value.trimmed();
    // The comma is at the end only once the comment and blanks are gone, and chopping it can bare
    // more blanks: "2.0 , // x" becomes "2.0 ,", then "2.0".
    if (value.endsWith(','))
        value.chop(1);
    return value.trimmed();
}

namespace {

// The numbers of "n" or "[n,n,...]"; false when the text is neither.
bool numbersOf(const QByteArray &value, std::vector<double> &numbers)
{
    QByteArray inner = value;
    if (inner.startsWith('[')) {
        if (!inner.endsWith(']'))
            return false;
        inner = inner.mid(1, inner.size() - 2);
        // An empty list is valid and adds no numbers; splitting it would yield one empty part,
        // which fails below.
        if (inner.trimmed().isEmpty())
            return true;
    }
    for (const QByteArray &part : inner.split(',')) {
        bool ok = false;
        const QByteArray trimmed = part.trimmed();
        if (trimmed.isEmpty())
            return false;
        // Numbers read before a failing part stay in the vector, so it is meaningful only when
        // true is returned.
        numbers.push_back(trimmed.toDouble(&ok));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool sameSettingValue(const QByteArray &oldLine, const QByteArray &newLine, const QByteArray &keyText)
{
    const QByteArray oldValue = settingValueText(oldLine, keyText);
    const QByteArray newValue = settingValueText(newLine, keyText);
    std::vector<double> oldNumbers, newNumbers;
    // Count and order matter: "[1, 2.0]" equals "[1,2]" but not "[2,1]". If either side is not
    // numeric, the exact bytes decide.
    if (numbersOf(oldValue, oldNumbers) && numbersOf(newValue, newNumbers))
        return oldNumbers == newNumbers;
    return oldValue == newValue;
}

} // namespace zarn::text

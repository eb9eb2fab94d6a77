/*
 * Checks a saved file against the one before it, line by line, after a single edit made through
 * the form. locatedSettingLines tells which line belongs to which setting, and editOnce acts on a
 * control and records what it meant to change. valueChanges takes both results with the two
 * versions of the file and lets valuesOfLine read the lines of settings. That function finds the
 * key, splits the rest into tokens and keeps the numbers and booleans. The line numbers have to
 * fit the `before` text, since lines are matched by position alone.
 */
#include "ValueInvariant.h"

#include "document/SettingTable.h"
#include "document/TextRules.h"
#include "settings/SettingsForm.h"

namespace zarn::test {

namespace {

// A String holds the text between the quotes with its escapes left as written; a Mark is one
// character that belongs to no other kind.
struct Token {
    enum class Kind { String, Number, Word, Mark } kind;
    QByteArray text;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits count, so that `true1` is one word and not the boolean true followed by a number. Bytes
// from 0x80 up keep the letters of a UTF-8 text together.
bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isDigit(c)
        || static_cast<unsigned char>(c) >= 0x80;
}

// The tokens of a line up to a // comment that stands outside a string.
std::vector<Token> tokensOf(const QByteArray &line)
{
    std::vector<Token> tokens;
    const qsizetype size = line.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = line.at(i);
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // pass for blanks. Control characters, NUL among them, are skipped like spaces.
        if (static_cast<unsigned char>(c) <= 32) {
            ++i;
        } else if (c == '/' && i + 1 < size && line.at(i + 1) == '/') {
            break;
        } else if (c == '"') {
            const qsizetype start = ++i;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. That step can pass the end of the line, hence the std::min below; a string
            // left open runs to the end of the line.
            while (i < size && line.at(i) != '"')
                i += line.at(i) == '\\' ? 2 : 1;
            tokens.push_back({Token::Kind::String, line.mid(start, std::min(i, size) - start)});
            ++i;
        } else if (isDigit(c) || (c == '-' && i + 1 < size && isDigit(line.at(i + 1)))) {
            const qsizetype start = i++;
            while (i < size && isDigit(line.at(i)))
                ++i;
            // A point belongs to the number only with a digit after it: `1.5` is one token, `1.`
            // is the number 1 and a mark.
            if (i + 1 < size && line.at(i) == '.' && isDigit(line.at(i + 1))) {
                i += 2;
                while (i < size && isDigit(line.at(i)))
                    ++i;
            }
            // The exponent is looked at ahead through `e` and taken only if it has a digit: `2e3`
            // is one number, while `2e` gives the number 2 and the word `e`.
            if (i < size && (line.at(i) == 'e' || line.at(i) == 'E')) {
                qsizetype e = i + 1;
                if (e < size && (line.at(e) == '+' || line.at(e) == '-'))
                    ++e;
                if (e < size && isDigit(line.at(e))) {
                    i = e;
                    while (i < size && isDigit(line.at(i)))
                        ++i;
                }
            }
            tokens.push_back({Token::Kind::Number, line.mid(start, i - start)});
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < size && isWordChar(line.at(i)))
                ++i;
            tokens.push_back({Token::Kind::Word, line.mid(start, i - start)});
        } else {
            tokens.push_back({Token::Kind::Mark, QByteArray(1, c)});
            ++i;
        }
    }
    return tokens;
}

bool isMark(const Token &t, char c)
{
    return t.kind == Token::Kind::Mark && t.text.size() == 1 && t.text.at(0) == c;
}

// For messages only, as in `[2 10 true]`. QString::number keeps six significant digits, so values
// that differ further down print alike.
QString describe(const std::vector<FileValue> &values)
{
    QStringList parts;
    for (const FileValue &v : values)
        parts << (v.kind == FileValue::Kind::Number ? QString::number(v.number)
                                                    : QString::fromLatin1(v.boolean ? "true" : "false"));
    return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

} // namespace

LineValues valuesOfLine(const QByteArray &line)
{
    // The key: the first pair of double quotes with nothing but blanks between it and a colon.
    // Quotes are paired from each one in turn, so that a stray quote before the key does not hide it.
    LineValues result;
    qsizetype valueStart = -1;
    // For `" "key": 5` the pair from 0 to 2 is followed by `k` and fails; the pair from 2 to 6 is
    // followed by the colon at 7, so the value starts at 8.
    for (qsizetype open = line.indexOf('"'); open >= 0 && valueStart < 0; open = line.indexOf('"', open + 1)) {
        const qsizetype close = line.indexOf('"', open + 1);
        if (close < 0)
            break;
        qsizetype after = close + 1;
        // Only spaces and tabs may stand before the colon; with any other byte there the line has
        // no key and gives no values.
        while (after < line.size() && (line.at(after) == ' ' || line.at(after) == '\t'))
            ++after;
        if (after < line.size() && line.at(after) == ':')
            valueStart = after + 1;
    }
    if (valueStart < 0)
        return result;
    const std::vector<Token> value = tokensOf(line.mid(valueStart));
    for (const Token &t : value) {
        if (t.kind == Token::Kind::Number) {
            result.values.push_back({FileValue::Kind::Number, t.text.toDouble(), false});
        } else if (t.kind == Token::Kind::Word) {
            // Other words give no value, but they stay in the token list and so still count
            // against the pair test below.
            const QByteArray word = t.text.toLower();
            if (word == "true" || word == "false")
                result.values.push_back({FileValue::Kind::Boolean, 0, word == "true"});
        }
    }
    // `[2, 10],` gives six tokens and is a pair; `[2, 10, 5]` gives seven and is not. The size is
    // tested before the tokens are indexed, so a short value ends the test early.
    const auto isNumber = [](const Token &t) { return t.kind == Token::Kind::Number; };
    // The window's comma lists end at a NUL byte, so a pair with one inside shows at most its
    // first number and is never written whole: it is no pair the window can edit.
    result.numberPair = !line.mid(valueStart).contains('\0')
        && (value.size() == 5 || (value.size() == 6 && isMark(value[5], ','))) && isMark(value[0], '[')
        && isNumber(value[1]) && isMark(value[2], ',') && isNumber(value[3]) && isMark(value[4], ']');
    return result;
}

// The result also serves valueChanges as the index into the two values of a pair, so 0 has to mean
// the number written first in the file.
int pairHalfOf(const QString &controlName)
{
    static const QStringList first = {QStringLiteral("arcadeDistanceMin"), QStringLiteral("artilleryDistanceMin"),
        QStringLiteral("arcadeX"), QStringLiteral("sniperX")};
    static const QStringList second = {QStringLiteral("arcadeDistanceMax"), QStringLiteral("artilleryDistanceMax"),
        QStringLiteral("arcadeY"), QStringLiteral("sniperY")};
    return first.contains(controlName) ? 0 : second.contains(controlName) ? 1 : -1;
}

std::optional<OneEdit> editOnce(SettingsForm &form, Control &control, int typed)
{
    const Setting *setting = form.settingOf(control);
    if (!setting)
        return std::nullopt;
    // Starts as an edit of no pair half; only the Edit case below fills in the half and the
    // number.
    OneEdit edit {*setting, -1, 0};
    switch (control.kind()) {
    case ControlKind::CheckBox:
        form.userPress(control);
        break;
    case ControlKind::ComboBox:
        if (control.items().isEmpty())
            return std::nullopt;
        // Steps to the next item and wraps around: with three items, index 2 goes to 0. A list of
        // one item gets the same item picked again.
        form.userPick(control, (control.itemIndex() + 1) % static_cast<int>(control.items().size()));
        break;
    case ControlKind::Edit:
        edit.pairHalf = pairHalfOf(control.name());
        edit.typed = typed;
        form.userTypeInto(control, QString::number(typed));
        break;
    default:
        return std::nullopt;
    }
    return edit;
}

// The result follows the order of the setting table, not that of the lines. A setting that was not
// located is left out, as it has no line to compare.
std::vector<std::pair<int, Setting>> locatedSettingLines(const SettingsForm &form)
{
    std::vector<std::pair<int, Setting>> result;
    for (const SettingRow &row : settingTable())
        if (form.isLocated(row.setting))
            result.emplace_back(form.lineOf(row.setting), row.setting);
    return result;
}

QString valueChanges(const std::vector<QByteArray> &before, const std::vector<QByteArray> &after,
    const std::vector<std::pair<int, Setting>> &located, const OneEdit &edit)
{
    // Comes first because the loop below reads both files at the same index.
    if (before.size() != after.size())
        return QStringLiteral("the file has %1 lines instead of %2").arg(after.size()).arg(before.size());
    // One slot for each line, null where no setting lives. The slots point into `located`; a line
    // number outside the file is passed over, and of two settings on one line the later entry
    // counts.
    std::vector<const std::pair<int, Setting> *> settingAt(before.size(), nullptr);
    for (const auto &entry : located)
        if (entry.first >= 0 && static_cast<size_t>(entry.first) < before.size())
            settingAt[static_cast<size_t>(entry.first)] = &entry;
    for (size_t i = 0; i < before.size(); ++i) {
        // Run only once a difference is found. Both texts go into one arg() call, so a `%1` inside
        // a line of the file is not taken for a placeholder.
        const auto where = [&] {
            return QStringLiteral("line %1 (%2 -> %3): ")
                .arg(i + 1)
                .arg(QString::fromUtf8(before[i]), QString::fromUtf8(after[i]));
        };
        if (!settingAt[i]) {
            if (before[i] != after[i])
                return where() + QStringLiteral("a line of no setting changed");
            continue;
        }
        const LineValues old = valuesOfLine(before[i]);
        const LineValues now = valuesOfLine(after[i]);
        if (settingAt[i]->second != edit.setting) {
            // A line that JSON cannot read (a NUL byte between the key and its colon, say) holds no
            // value for this parser, while the window reads one there and a save writes it back in
            // the template's form. Such a line must still keep the value the window read.
            if (old.values.empty() && !now.values.empty()) {
                if (!text::sameSettingValue(before[i], after[i], keyText(settingAt[i]->second)))
                    return where() + QStringLiteral("a line this parser cannot read got another value");
                continue;
            }
            // Compares parsed values and not text, so a save that turns `1.0` into `1` changes
            // nothing here.
            if (old.values != now.values)
                return where()
                    + QStringLiteral("the values %1 became %2").arg(describe(old.values), describe(now.values));
            continue;
        }
        // Of the edited setting's own line only the untouched half of a pair is at stake; any
        // other edit was meant to change the line's value.
        if (edit.pairHalf < 0 || !old.numberPair)
            continue;
        // With `[2, 10]`, half 1 and 7 typed, the line must now read as 2 and 7. numberPair
        // guarantees exactly two numbers, so the index is within range.
        std::vector<FileValue> expected = old.values;
        expected[static_cast<size_t>(edit.pairHalf)].number = edit.typed;
        if (now.values != expected)
            return where()
                + QStringLiteral("half %1 was edited, yet the pair %2 became %3 instead of %4")
                      .arg(edit.pairHalf)
                      .arg(describe(old.values), describe(now.values), describe(expected));
    }
    return {};
}

} // namespace zarn::test

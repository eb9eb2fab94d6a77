/*
 * Pins down the functions of namespace text, which read and rewrite single configuration lines, by
 * comparing their results with tables of worked inputs. A table is walked in one loop whose EXPECT
 * checks print the input, so a failing row does not hide the rows after it. Lines are raw UTF-8
 * bytes, and non-ASCII input is spelt in hex escapes so that broken sequences can be tested beside
 * whole letters. The tests share no state and can run in any order. Odd-looking results, such as
 * digits taken out of a key, are part of the expected behaviour, and a change that tidies them
 * fails here.
 */
#include "document/TextRules.h"

#include "document/Errors.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

// The five letters count wherever they stand: as the value, in a trailing comment or inside a
// longer word. A line whose value is true therefore still passes when its comment says "was
// false". A value of 0 does not count as false, and the letters must be adjacent.
TEST(TextRulesTest, FalseTestMatchesTheWordInAnyCaseAnywhere)
{
    const std::vector<std::pair<QByteArray, bool>> cases = {
        {"\t\t\"enable\": false,", true},
        {"\t\t\"enable\": False,", true},
        {"\t\t\"enable\": FALSE", true},
        {"\t\t\"enable\": true // was false", true},
        {"\"falsehood\": true", true},
        {"\t\t\"enable\": true,", false},
        {"\t\t\"enable\": 0", false},
        {"\"enable\": fals e", false},
        {"", false},
        {"\xd0\xbb\xd0\xbe\xd0\xb6\xd1\x8c", false},
    };
    for (const auto &[line, expected] : cases)
        EXPECT_EQ(text::falseTest(line), expected) << line.constData();
}

// The filter looks at the whole line and knows nothing of keys, lists or comments. It drops the
// minus sign too, so -1.5 comes out as 1.5 and the sign cannot be recovered from the result.
TEST(TextRulesTest, NumberFilterKeepsDigitsAndDots)
{
    // In the row with a1b2 the key gives 12, the list gives 3 and 4.5, and the comment gives 6 and
    // a dot, which join to 1234.56. with the dot at the end. Only ASCII digits count: the bytes ef
    // bc 91 are a full-width digit one and are dropped.
    const std::vector<std::pair<QByteArray, QByteArray>> cases = {
        {" \t\t\"daysToBeSaved\": 7,", "7"},
        {"\t\t\"heightOffset\": -1.5", "1.5"},
        {" \t\t\"sixthSenseDuration\": 2.0,", "2.0"},
        {"\"a1b2\": [3, 4.5] // v6.", "1234.56."},
        {"\xd0\x96\xef\xbc\x91 no digits", ""},
        {"", ""},
    };
    for (const auto &[line, expected] : cases)
        EXPECT_EQ(text::numberFilter(line), expected) << line.constData();
}

// Accepts plain ASCII digits up to the largest 32-bit int, with leading zeros allowed. Everything
// else must throw ConversionError rather than return a default.
TEST(TextRulesTest, WholeNumberConversion)
{
    const std::vector<std::pair<QByteArray, int>> accepted = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"23", 23},
        {"2147483647", 2147483647},
    };
    for (const auto &[textValue, expected] : accepted)
        EXPECT_EQ(text::toWholeNumber(textValue), expected) << textValue.constData();

    // The message quotes the input unchanged, blanks included. Signs and surrounding blanks are
    // refused although common number parsers take them, and 2147483648 is the first value that no
    // longer fits.
    const std::vector<std::pair<QByteArray, QString>> rejected = {
        {"", QStringLiteral("'' is not a valid integer value")},
        {"7.5", QStringLiteral("'7.5' is not a valid integer value")},
        {"3,", QStringLiteral("'3,' is not a valid integer value")},
        {",", QStringLiteral("',' is not a valid integer value")},
        {"-5", QStringLiteral("'-5' is not a valid integer value")},
        {"+5", QStringLiteral("'+5' is not a valid integer value")},
        {" 5", QStringLiteral("' 5' is not a valid integer value")},
        {"5 ", QStringLiteral("'5 ' is not a valid integer value")},
        {"0x1F", QStringLiteral("'0x1F' is not a valid integer value")},
        {"2147483648", QStringLiteral("'2147483648' is not a valid integer value")},
        {"99999999999999999999999", QStringLiteral("'99999999999999999999999' is not a valid integer value")},
        {"\xd0\x96", QStringLiteral("'Ж' is not a valid integer value")},
    };
    for (const auto &[textValue, message] : rejected) {
        try {
            text::toWholeNumber(textValue);
            // Reached only when the call above did not throw. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted " << textValue.constData();
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.message(), message);
        }
    }
}

// Commas and blanks both end an item, while brackets are ordinary characters and stay attached to
// their number.
TEST(TextRulesTest, CommaListSplit)
{
    // A comma straight before the end leaves an empty last item, but a comma followed by a blank
    // does not, so "a," gives two items and "a, " gives one. Control characters count as blanks.
    // Quotes hold an item together, a doubled quote inside them stands for one quote, and an
    // unclosed quote runs to the end of the text.
    const std::vector<std::pair<QByteArray, QByteArrayList>> cases = {
        {": [2, 4, 8]", {":", "[2", "4", "8]"}},
        {": [2,4,8]", {":", "[2", "4", "8]"}},
        {": [2,4,8,]", {":", "[2", "4", "8", "]"}},
        {"2,100],", {"2", "100]", ""}},
        {"0,-50]", {"0", "-50]"}},
        {"5]", {"5]"}},
        {" \t\x01 a ,\tb", {"a", "b"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"1 2", {"1", "2"}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"say \"\"hi\"\"\", x", {"say \"hi\"", "x"}},
        {"\"open", {"open"}},
        {"\xd0\x96,\xd0\x97", {"\xd0\x96", "\xd0\x97"}},
        {"", {}},
        {" \t ", {}},
    };
    for (const auto &[textValue, expected] : cases)
        EXPECT_EQ(text::splitCommaList(textValue), expected) << textValue.constData();
}

// Each occurrence of the unwanted word is replaced, also inside longer words and comments, and the
// new word is written in lower case whatever the case of the old one. A line that already has the
// wanted word, or neither word, comes back byte for byte.
TEST(TextRulesTest, BooleanWordSwap)
{
    struct Case {
        QByteArray line;
        // True turns false into true, and false turns true into false.
        bool ticked;
        QByteArray expected;
    };
    const std::vector<Case> cases = {
        {"\t\t\"enable\": false,", true, "\t\t\"enable\": true,"},
        {"\t\t\"enable\": true,", false, "\t\t\"enable\": false,"},
        {"\t\t\"enable\": False,", true, "\t\t\"enable\": true,"},
        {"\t\t\"enable\": FALSE,", true, "\t\t\"enable\": true,"},
        {"\t\t\"enable\": TrUe", false, "\t\t\"enable\": false"},
        {"\"enable\": true, // true story", false, "\"enable\": false, // false story"},
        {"\"untrue\": true", false, "\"unfalse\": false"},
        {"falsefalse", true, "truetrue"},
        {"ffalsee", true, "ftruee"},
        {"truetrue", false, "falsefalse"},
        {"\t\t\"enable\": true,", true, "\t\t\"enable\": true,"},
        {"\t\t\"enable\": false,", false, "\t\t\"enable\": false,"},
        {"\t\t\"enable\": 1 // \xd0\x96", true, "\t\t\"enable\": 1 // \xd0\x96"},
        {"// \xd0\x96 false \xf0\x9f\x98\x80", true, "// \xd0\x96 true \xf0\x9f\x98\x80"},
        {"", true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text::swapBooleanWords(c.line, c.ticked), c.expected) << c.line.constData() << " " << c.ticked;
}

// The result is the new line from its key onwards, put after whatever stood before the key in the
// old line. If only blanks stood there, the new line's own indentation is used instead.
TEST(TextRulesTest, TextBeforeTheKeyIsKeptAndBlanksAreNot)
{
    struct Case {
        QByteArray oldLine;
        QByteArray newLine;
        QByteArray expected;
    };
    const QByteArray key = "\"heightOffset\"";
    // In the first row the old text up to the key, "x": true and its comma and blank, is kept, the
    // two tabs of the new line are dropped, and the new key and value follow.
    const std::vector<Case> cases = {
        {"\"x\": true, \"heightOffset\": 2", "\t\t\"heightOffset\": 3.0", "\"x\": true, \"heightOffset\": 3.0"},
        {"\t /*c*/\t\"heightOffset\": 2", "\t\t\"heightOffset\": 3.0", "\t /*c*/\t\"heightOffset\": 3.0"},
        {" \t \"heightOffset\": 2", "\t\t\"heightOffset\": 3.0", "\t\t\"heightOffset\": 3.0"},
        {"\"heightOffset\": 2", "\t\t\"heightOffset\": 3.0", "\t\t\"heightOffset\": 3.0"},
        // The first place of the key counts, as for the value's text.
        {"a \"heightOffset\": 1, \"heightOffset\": 2", "\t\"heightOffset\": 3.0", "a \"heightOffset\": 3.0"},
        // A line without the key, or a new line without it, is replaced whole.
        {"\"other\": 2", "\t\t\"heightOffset\": 3.0", "\t\t\"heightOffset\": 3.0"},
        {"x \"heightOffset\": 2", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text::keepTextBeforeKey(c.oldLine, c.newLine, key), c.expected) << c.oldLine.constData();
}

TEST(TextRulesTest, Utf8CharacterHelpers)
{
    const QByteArray zoomLine = "\t\t\"zoomXSteps\": [2,4]";
    // Two tabs, two quotes and the ten letters of the key make 14 characters, so the rest starts
    // at the colon.
    EXPECT_EQ(text::dropFirstChars(zoomLine, 14), ": [2,4]");
    // Cyrillic letters are one character each; so is every invalid byte.
    EXPECT_EQ(text::dropFirstChars("\xd0\x96\xd0\x96\xd0\x96"
                                   "abc",
                  2),
        "\xd0\x96"
        "abc");
    // The literals are split because a hex escape takes in every hex digit after it: written in
    // one piece, the a and b would become part of the escape.
    EXPECT_EQ(text::dropFirstChars("\xff\xff"
                                   "ab",
                  1),
        "\xff"
        "ab");
    // A lead byte without its continuation byte is one character, and the letter after it is not
    // swallowed.
    EXPECT_EQ(text::dropFirstChars("\xd0"
                                   "a",
                  1),
        "a");
    EXPECT_EQ(text::dropFirstChars("\xf0\x9f\x98\x80"
                                   "x",
                  1),
        "x");
    EXPECT_EQ(text::dropFirstChars("ab", 5), "");
    EXPECT_EQ(text::dropFirstChars("ab", 0), "ab");

    EXPECT_EQ(text::firstChars("F3\"", 2), "F3");
    EXPECT_EQ(text::firstChars("\xd0\xa4"
                               "1\"",
                  2),
        "\xd0\xa4"
        "1");
    // A stray continuation byte uses up one of the two characters asked for.
    EXPECT_EQ(text::firstChars("\x80"
                               "1\"",
                  2),
        "\x80"
        "1");
    EXPECT_EQ(text::firstChars("F", 2), "F");
    EXPECT_EQ(text::firstChars("", 2), "");

    // Stepping back from the end must check that the bytes form a whole character. After a
    // complete letter, a further 96 byte stands alone, and the last byte of a three-byte sequence
    // cut short does too.
    const std::vector<std::pair<QByteArray, QByteArray>> lastChars = {
        {"\t\t\"arcadeScroll\": 3", "3"},
        {"\t\t\"arcadeScroll\": 3,", ","},
        {"x: \xd0\x96", "\xd0\x96"},
        {"x: \xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"a\xff", "\xff"},
        {"a\xd0\x96\x96", "\x96"},
        {"a\xe2\x82", "\x82"},
        {"7", "7"},
        {"", ""},
    };
    for (const auto &[line, expected] : lastChars)
        EXPECT_EQ(text::lastChar(line), expected) << line.constData();

    EXPECT_EQ(text::dropLastChar("[10,400]"), "[10,400");
    EXPECT_EQ(text::dropLastChar("[10,\xd0\x96"), "[10,");
    EXPECT_EQ(text::dropLastChar("a\xff"), "a");
    EXPECT_EQ(text::dropLastChar(""), "");

    // The last character stays and the one before it goes, so a bracket can be removed from in
    // front of a closing comma. A single character has no neighbour and is kept.
    EXPECT_EQ(text::dropNextToLastChar("[2,100],"), "[2,100,");
    EXPECT_EQ(text::dropNextToLastChar("\xd0\x96\xd0\x97,"), "\xd0\x96,");
    EXPECT_EQ(text::dropNextToLastChar("a\xff,"), "a,");
    EXPECT_EQ(text::dropNextToLastChar("ab"), "b");
    EXPECT_EQ(text::dropNextToLastChar("a"), "a");
    EXPECT_EQ(text::dropNextToLastChar(""), "");
}

TEST(TextRulesTest, MalformedSequencesCountOneCharacterPerByte)
{
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8: each byte counts alone.
    const std::vector<QByteArray> malformed = {
        "\xc0\x80",
        "\xc1\xbf",
        "\xe0\x80\x80",
        "\xe0\x9f\xbf",
        "\xed\xa0\x80",
        "\xf0\x80\x80\x80",
        "\xf0\x8f\xbf\xbf",
        "\xf4\x90\x80\x80",
        "\xf5\x80\x80\x80",
    };
    for (const QByteArray &sequence : malformed) {
        // Dropping one character must remove exactly one byte, and the last character must be
        // exactly one byte, so both directions agree on where characters end.
        EXPECT_EQ(text::dropFirstChars(sequence, 1), sequence.mid(1)) << sequence.toHex().constData();
        EXPECT_EQ(text::lastChar(sequence), sequence.right(1)) << sequence.toHex().constData();
    }
    // The edges of the valid ranges are whole characters.
    const std::vector<QByteArray> valid = {
        "\xc2\x80",
        "\xe0\xa0\x80",
        "\xed\x9f\xbf",
        "\xee\x80\x80",
        "\xf0\x90\x80\x80",
        "\xf4\x8f\xbf\xbf",
    };
    for (const QByteArray &sequence : valid) {
        EXPECT_EQ(text::dropFirstChars(sequence, 1), "") << sequence.toHex().constData();
        EXPECT_EQ(text::lastChar(sequence), sequence) << sequence.toHex().constData();
    }
}

// Compares what the lines set, not how they are written: indentation, blanks inside a list, text
// after the value, leading zeros and 2 against 2.0 make no difference.
TEST(TextRulesTest, SameSettingValue)
{
    struct Case {
        QByteArray oldLine;
        QByteArray newLine;
        QByteArray key;
        bool same;
    };
    // The sign does count here, so -50 and 50 differ although numberFilter gives the same digits
    // for both. An extra comma or bracket in a list also makes the values differ.
    const std::vector<Case> cases = {
        {"\t\t\"heightOffset\": 2", "\t\t\"heightOffset\": 2.0", "\"heightOffset\"", true},
        {"\t\t\"heightOffset\": -1.5", "\t\t\"heightOffset\": 1.0", "\"heightOffset\"", false},
        {"\t\t\"zoomXSteps\": [2, 4, 6]", "\t\t\"zoomXSteps\": [2,4,6]", "\"zoomXSteps\"", true},
        {"\t\t\"zoomXSteps\": [2, 4, 6,]", "\t\t\"zoomXSteps\": [2,4,6]", "\"zoomXSteps\"", false},
        {"\t\t\"zoomXSteps\": [2, 4, 6]", "\t\t\"zoomXSteps\": [2,4,6]]", "\"zoomXSteps\"", false},
        {"\t\t\"arcadeDistance\": [2, 100], // near", "\t\t\"arcadeDistance\": [2,100],", "\"arcadeDistance\"", true},
        {"\t  \t\"arcade\": [0, -50],", "\t  \t\"arcade\": [0,50],", "\"arcade\"", false},
        {"        \"defaultZoomValue\": 4", " \t\t\"defaultZoomValue\": 4.0", "\"defaultZoomValue\"", true},
        {" \t\t\"daysToBeSaved\": 7,", " \t\t\"daysToBeSaved\": 07,", "\"daysToBeSaved\"", true},
        {" \t\t\"equipKey\": \"F3\"", " \t\t\"equipKey\": \"F3\"", "\"equipKey\"", true},
        {" \t\t\"equipKey\": \"F3\"", " \t\t\"equipKey\": \"F4\"", "\"equipKey\"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text::sameSettingValue(c.oldLine, c.newLine, c.key), c.same) << c.oldLine.constData();
}

} // namespace
} // namespace zarn

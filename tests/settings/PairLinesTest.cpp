// The four pair lines as players write them: read, an edit of one half, a save. The half that was
// not edited keeps the number the line held, whatever follows the bracket.
#include "FormFixture.h"
#include "settings/ProfileApplication.h"

namespace zarn::test {
namespace {

// One row is a line to read and what must come of it. A row with an error text ends the test right
// after the read, so its edited, typed and saved fields are never used and stay nullopt or empty.
struct PairCase {
    // GoogleTest finds this by argument-dependent lookup and names a failing case by the line it
    // read instead of dumping the bytes of the struct.
    friend void PrintTo(const PairCase &p, std::ostream *os) { *os << p.line; }
    const char *key; // quoted key of the shipped line to replace
    const char *line;
    ControlId first; // the pair's two edits and what they show after the read
    ControlId second;
    const char *shownFirst;
    const char *shownSecond;
    const char *error; // the read's error text, or "" when the read succeeds
    // Must be set in every row whose error is "", since the test dereferences it without asking.
    std::optional<ControlId> edited; // the half typed into after the read
    const char *typed;
    // Given without its line end; the test adds the line feed before it and the CR LF after it.
    const char *saved; // the pair's line in the saved file
};

class PairLine : public FormFixture, public ::testing::WithParamInterface<PairCase> { };

// The order follows a player's session: what shows after the read, then the error if one is
// expected, else one edit, a save and a look at the file on disk.
TEST_P(PairLine, EditOfOneHalfKeepsTheOther)
{
    const PairCase &p = GetParam();
    read(replacingLine(shippedConfig(), p.key, p.line));
    // Both edits are checked before the error, because a failed read can leave a value behind.
    // With "[10]" for the artillery the first edit shows 10, and only then does the read stop at
    // the absent second value.
    EXPECT_EQ(c(p.first).text().toStdString(), p.shownFirst);
    EXPECT_EQ(c(p.second).text().toStdString(), p.shownSecond);
    // Both halves belong to one setting, so the caption taken from the first edit serves for the
    // error text as well as for the save message.
    const QString caption = profile::captionOf(*form.settingOf(c(p.first)));
    // Tests the first character, so "" means that the read has to succeed.
    if (*p.error) {
        // The conversion's words first, then the setting the read stopped at.
        ASSERT_EQ(services.errors.size(), 1);
        // Only the first line of the error is compared in full; the part that names the setting is
        // looked for separately.
        EXPECT_EQ(services.errors.front().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(p.error));
        EXPECT_TRUE(services.errors.front().contains(QString::fromUtf8("«%1»").arg(caption)))
            << services.errors.front().toStdString();
        EXPECT_FALSE(loaded());
        // Nothing is left to edit or save after a failed read, and edited is nullopt in these
        // rows.
        return;
    }
    // Fatal, so that a read that failed unexpectedly reports its own error and the edit below is
    // not tried on a form that holds nothing.
    ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char(' ')).toStdString();
    type(*p.edited, QString::fromUtf8(p.typed));
    // A half left empty keeps the line, and the save says so.
    const bool kept = c(p.first).text().isEmpty() || c(p.second).text().isEmpty();
    save();
    // The save succeeds either way. With "[]," and 150 typed as the maximum the minimum is still
    // empty, so the message names the pair as not written; with "[7]," the same edit fills both
    // halves and the plain message is due.
    ASSERT_EQ(services.messages.last(),
        kept ? QString::fromUtf8("Данные перезаписаны.\nНе записано (в поле нет числа, осталось прежнее значение):\n")
                + caption
             : QStringLiteral("Данные перезаписаны."));
    // The line ends on both sides make this a match of the whole line, so a lost indent, a doubled
    // comma or a leftover trailing comment fails it.
    EXPECT_TRUE(folder.config().contains("\n" + QByteArray(p.saved) + "\r\n")) << folder.config().toStdString();
}

// The quotes are part of each key. With its closing quote "arcade" is not found inside
// "arcadeDistance", so the two pairs cannot be mistaken for each other.
constexpr const char *kDistance = "\"arcadeDistance\"";
constexpr const char *kArtillery = "\"artilleryDistance\"";
constexpr const char *kArcade = "\"arcade\"";
constexpr const char *kSniper = "\"sniper\"";

// A line that is written takes its setting's own form whatever the player had: spaces inside the
// brackets and comments after them go, arcadeDistance and arcade end with a comma,
// artilleryDistance and sniper do not. Only a line kept for an empty half stays exactly as read.
// The comma also decides a read: "[7]," gives arcadeDistance 7 and an empty maximum, "[7]" stops
// at index 1, while the artillery stops there with or without it.
INSTANTIATE_TEST_SUITE_P(Lines, PairLine,
    ::testing::Values(
        // Written with a comma, the template's own form.
        PairCase {kDistance, "\t\t\"arcadeDistance\": [2, 100],", ControlId::arcadeDistanceMin,
            ControlId::arcadeDistanceMax, "2", "100", "", ControlId::arcadeDistanceMin, "3",
            "\t\t\"arcadeDistance\": [3,100],"},
        // The last entry of its block, without a comma.
        PairCase {kDistance, "\t\t\"arcadeDistance\": [2,100]", ControlId::arcadeDistanceMin,
            ControlId::arcadeDistanceMax, "2", "100", "", ControlId::arcadeDistanceMin, "3",
            "\t\t\"arcadeDistance\": [3,100],"},
        PairCase {kDistance, "\t\t\"arcadeDistance\": [ 2 , 100 ]  ", ControlId::arcadeDistanceMin,
            ControlId::arcadeDistanceMax, "2", "100", "", ControlId::arcadeDistanceMax, "150",
            "\t\t\"arcadeDistance\": [2,150],"},
        PairCase {kDistance, "\t\t\"arcadeDistance\": [2,100] // в метрах", ControlId::arcadeDistanceMin,
            ControlId::arcadeDistanceMax, "2", "100", "", ControlId::arcadeDistanceMin, "3",
            "\t\t\"arcadeDistance\": [3,100],"},
        // A single value with its comma: the value and an empty maximum; the line waits for both.
        PairCase {kDistance, "\t\t\"arcadeDistance\": [7],", ControlId::arcadeDistanceMin, ControlId::arcadeDistanceMax,
            "7", "", "", ControlId::arcadeDistanceMax, "150", "\t\t\"arcadeDistance\": [7,150],"},
        PairCase {kDistance, "\t\t\"arcadeDistance\": [7]", ControlId::arcadeDistanceMin, ControlId::arcadeDistanceMax,
            "7", "", "List index out of bounds (1)", std::nullopt, "", ""},
        PairCase {kDistance, "\t\t\"arcadeDistance\": [],", ControlId::arcadeDistanceMin, ControlId::arcadeDistanceMax,
            "", "", "", ControlId::arcadeDistanceMax, "150", "\t\t\"arcadeDistance\": [],"},
        PairCase {kDistance, "\t\t\"arcadeDistance\": []", ControlId::arcadeDistanceMin, ControlId::arcadeDistanceMax,
            "", "", "", ControlId::arcadeDistanceMin, "3", "\t\t\"arcadeDistance\": []"},

        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10, 400]", ControlId::artilleryDistanceMin,
            ControlId::artilleryDistanceMax, "10", "400", "", ControlId::artilleryDistanceMax, "300",
            "\t\t\"artilleryDistance\": [10,300]"},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10,400],", ControlId::artilleryDistanceMin,
            ControlId::artilleryDistanceMax, "10", "400", "", ControlId::artilleryDistanceMin, "20",
            "\t\t\"artilleryDistance\": [20,400]"},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [ 10 ,400 ] ,", ControlId::artilleryDistanceMin,
            ControlId::artilleryDistanceMax, "10", "400", "", ControlId::artilleryDistanceMax, "300",
            "\t\t\"artilleryDistance\": [10,300]"},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10,400], // в метрах", ControlId::artilleryDistanceMin,
            ControlId::artilleryDistanceMax, "10", "400", "", ControlId::artilleryDistanceMin, "20",
            "\t\t\"artilleryDistance\": [20,400]"},
        // The first value shows before the second is found missing.
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10]", ControlId::artilleryDistanceMin,
            ControlId::artilleryDistanceMax, "10", "", "List index out of bounds (1)", std::nullopt, "", ""},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10],", ControlId::artilleryDistanceMin,
            ControlId::artilleryDistanceMax, "10", "", "List index out of bounds (1)", std::nullopt, "", ""},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": []", ControlId::artilleryDistanceMin,
            ControlId::artilleryDistanceMax, "", "", "List index out of bounds (0)", std::nullopt, "", ""},

        PairCase {kArcade, "\t  \t\"arcade\": [0, -50],", ControlId::arcadeX, ControlId::arcadeY, "0", "-50", "",
            ControlId::arcadeY, "-60", "\t  \t\"arcade\": [0,-60],"},
        PairCase {kArcade, "\t  \t\"arcade\": [81,-399]", ControlId::arcadeX, ControlId::arcadeY, "81", "-399", "",
            ControlId::arcadeX, "5", "\t  \t\"arcade\": [5,-399],"},
        PairCase {kArcade, "\t  \t\"arcade\": [  81 ,  -399],", ControlId::arcadeX, ControlId::arcadeY, "81", "-399",
            "", ControlId::arcadeX, "5", "\t  \t\"arcade\": [5,-399],"},
        PairCase {kArcade, "\t  \t\"arcade\": [81,-399] // x, y", ControlId::arcadeX, ControlId::arcadeY, "81", "-399",
            "", ControlId::arcadeY, "-1", "\t  \t\"arcade\": [81,-1],"},
        PairCase {kArcade, "\t  \t\"arcade\": [81],", ControlId::arcadeX, ControlId::arcadeY, "81", "", "",
            ControlId::arcadeY, "-1", "\t  \t\"arcade\": [81,-1],"},
        PairCase {kArcade, "\t  \t\"arcade\": [],", ControlId::arcadeX, ControlId::arcadeY, "", "", "",
            ControlId::arcadeX, "5", "\t  \t\"arcade\": [],"},

        PairCase {kSniper, "\t  \t\"sniper\": [0,-50]", ControlId::sniperX, ControlId::sniperY, "0", "-50", "",
            ControlId::sniperX, "-5", "\t  \t\"sniper\": [-5,-50]"},
        PairCase {kSniper, "\t  \t\"sniper\": [0,-50],", ControlId::sniperX, ControlId::sniperY, "0", "-50", "",
            ControlId::sniperY, "-45", "\t  \t\"sniper\": [0,-45]"},
        PairCase {kSniper, "\t  \t\"sniper\": [ 0,  -50 ]", ControlId::sniperX, ControlId::sniperY, "0", "-50", "",
            ControlId::sniperY, "-45", "\t  \t\"sniper\": [0,-45]"},
        PairCase {kSniper, "\t  \t\"sniper\": [0,-50] // x, y", ControlId::sniperX, ControlId::sniperY, "0", "-50", "",
            ControlId::sniperX, "7", "\t  \t\"sniper\": [7,-50]"},
        PairCase {kSniper, "\t  \t\"sniper\": [5]", ControlId::sniperX, ControlId::sniperY, "5", "",
            "List index out of bounds (1)", std::nullopt, "", ""},
        PairCase {kSniper, "\t  \t\"sniper\": []", ControlId::sniperX, ControlId::sniperY, "", "",
            "List index out of bounds (0)", std::nullopt, "", ""}));

} // namespace
} // namespace zarn::test

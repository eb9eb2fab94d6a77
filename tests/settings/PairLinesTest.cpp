// The four pair lines as players write them: read, an edit of one half, a save. The half that was
// not edited keeps the number the line held, whatever follows the bracket.
#include "FormFixture.h"

namespace zarn::test {
namespace {

struct PairCase {
    friend void PrintTo(const PairCase &p, std::ostream *os) { *os << p.line; }
    const char *key; // quoted key of the shipped line to replace
    const char *line;
    const char *first; // the pair's two edits and what they show after the read
    const char *second;
    const char *shownFirst;
    const char *shownSecond;
    const char *error; // the read's error text, or "" when the read succeeds
    const char *edited; // the half typed into after the read
    const char *typed;
    const char *saved; // the pair's line in the saved file
};

class PairLine : public FormFixture, public ::testing::WithParamInterface<PairCase> { };

TEST_P(PairLine, EditOfOneHalfKeepsTheOther)
{
    const PairCase &p = GetParam();
    read(replacingLine(shippedConfig(), p.key, p.line));
    EXPECT_EQ(c(p.first).text().toStdString(), p.shownFirst);
    EXPECT_EQ(c(p.second).text().toStdString(), p.shownSecond);
    if (*p.error) {
        EXPECT_EQ(services.errors, QStringList {QString::fromUtf8(p.error)});
        EXPECT_FALSE(loaded());
        return;
    }
    ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char(' ')).toStdString();
    type(p.edited, QString::fromUtf8(p.typed));
    save();
    ASSERT_EQ(services.messages.last(), QStringLiteral("Данные перезаписаны."));
    EXPECT_TRUE(folder.config().contains("\n" + QByteArray(p.saved) + "\r\n")) << folder.config().toStdString();
}

constexpr const char *kDistance = "\"arcadeDistance\"";
constexpr const char *kArtillery = "\"artilleryDistance\"";
constexpr const char *kArcade = "\"arcade\"";
constexpr const char *kSniper = "\"sniper\"";

INSTANTIATE_TEST_SUITE_P(Lines, PairLine,
    ::testing::Values(
        // Written with a comma, the template's own form.
        PairCase {kDistance, "\t\t\"arcadeDistance\": [2, 100],", "arcadeDistanceMin", "arcadeDistanceMax", "2", "100",
            "", "arcadeDistanceMin", "3", "\t\t\"arcadeDistance\": [3,100],"},
        // The last entry of its block, without a comma.
        PairCase {kDistance, "\t\t\"arcadeDistance\": [2,100]", "arcadeDistanceMin", "arcadeDistanceMax", "2", "100",
            "", "arcadeDistanceMin", "3", "\t\t\"arcadeDistance\": [3,100],"},
        PairCase {kDistance, "\t\t\"arcadeDistance\": [ 2 , 100 ]  ", "arcadeDistanceMin", "arcadeDistanceMax", "2",
            "100", "", "arcadeDistanceMax", "150", "\t\t\"arcadeDistance\": [2,150],"},
        PairCase {kDistance, "\t\t\"arcadeDistance\": [2,100] // в метрах", "arcadeDistanceMin", "arcadeDistanceMax",
            "2", "100", "", "arcadeDistanceMin", "3", "\t\t\"arcadeDistance\": [3,100],"},
        // A single value with its comma: the value and an empty maximum; the line waits for both.
        PairCase {kDistance, "\t\t\"arcadeDistance\": [7],", "arcadeDistanceMin", "arcadeDistanceMax", "7", "", "",
            "arcadeDistanceMax", "150", "\t\t\"arcadeDistance\": [7,150],"},
        PairCase {kDistance, "\t\t\"arcadeDistance\": [7]", "arcadeDistanceMin", "arcadeDistanceMax", "7", "",
            "List index out of bounds (1)", "", "", ""},
        PairCase {kDistance, "\t\t\"arcadeDistance\": [],", "arcadeDistanceMin", "arcadeDistanceMax", "", "", "",
            "arcadeDistanceMax", "150", "\t\t\"arcadeDistance\": [],"},
        PairCase {kDistance, "\t\t\"arcadeDistance\": []", "arcadeDistanceMin", "arcadeDistanceMax", "", "", "",
            "arcadeDistanceMin", "3", "\t\t\"arcadeDistance\": []"},

        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10, 400]", "artilleryDistanceMin", "artilleryDistanceMax",
            "10", "400", "", "artilleryDistanceMax", "300", "\t\t\"artilleryDistance\": [10,300]"},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10,400],", "artilleryDistanceMin", "artilleryDistanceMax",
            "10", "400", "", "artilleryDistanceMin", "20", "\t\t\"artilleryDistance\": [20,400]"},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [ 10 ,400 ] ,", "artilleryDistanceMin",
            "artilleryDistanceMax", "10", "400", "", "artilleryDistanceMax", "300",
            "\t\t\"artilleryDistance\": [10,300]"},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10,400], // в метрах", "artilleryDistanceMin",
            "artilleryDistanceMax", "10", "400", "", "artilleryDistanceMin", "20",
            "\t\t\"artilleryDistance\": [20,400]"},
        // The first value shows before the second is found missing.
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10]", "artilleryDistanceMin", "artilleryDistanceMax", "10",
            "", "List index out of bounds (1)", "", "", ""},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": [10],", "artilleryDistanceMin", "artilleryDistanceMax", "10",
            "", "List index out of bounds (1)", "", "", ""},
        PairCase {kArtillery, "\t\t\"artilleryDistance\": []", "artilleryDistanceMin", "artilleryDistanceMax", "", "",
            "List index out of bounds (0)", "", "", ""},

        PairCase {kArcade, "\t  \t\"arcade\": [0, -50],", "arcadeX", "arcadeY", "0", "-50", "", "arcadeY", "-60",
            "\t  \t\"arcade\": [0,-60],"},
        PairCase {kArcade, "\t  \t\"arcade\": [81,-399]", "arcadeX", "arcadeY", "81", "-399", "", "arcadeX", "5",
            "\t  \t\"arcade\": [5,-399],"},
        PairCase {kArcade, "\t  \t\"arcade\": [  81 ,  -399],", "arcadeX", "arcadeY", "81", "-399", "", "arcadeX", "5",
            "\t  \t\"arcade\": [5,-399],"},
        PairCase {kArcade, "\t  \t\"arcade\": [81,-399] // x, y", "arcadeX", "arcadeY", "81", "-399", "", "arcadeY",
            "-1", "\t  \t\"arcade\": [81,-1],"},
        PairCase {kArcade, "\t  \t\"arcade\": [81],", "arcadeX", "arcadeY", "81", "", "", "arcadeY", "-1",
            "\t  \t\"arcade\": [81,-1],"},
        PairCase {kArcade, "\t  \t\"arcade\": [],", "arcadeX", "arcadeY", "", "", "", "arcadeX", "5",
            "\t  \t\"arcade\": [],"},

        PairCase {kSniper, "\t  \t\"sniper\": [0,-50]", "sniperX", "sniperY", "0", "-50", "", "sniperX", "-5",
            "\t  \t\"sniper\": [-5,-50]"},
        PairCase {kSniper, "\t  \t\"sniper\": [0,-50],", "sniperX", "sniperY", "0", "-50", "", "sniperY", "-45",
            "\t  \t\"sniper\": [0,-45]"},
        PairCase {kSniper, "\t  \t\"sniper\": [ 0,  -50 ]", "sniperX", "sniperY", "0", "-50", "", "sniperY", "-45",
            "\t  \t\"sniper\": [0,-45]"},
        PairCase {kSniper, "\t  \t\"sniper\": [0,-50] // x, y", "sniperX", "sniperY", "0", "-50", "", "sniperX", "7",
            "\t  \t\"sniper\": [7,-50]"},
        PairCase {kSniper, "\t  \t\"sniper\": [5]", "sniperX", "sniperY", "5", "", "List index out of bounds (1)", "",
            "", ""},
        PairCase {kSniper, "\t  \t\"sniper\": []", "sniperX", "sniperY", "", "", "List index out of bounds (0)", "", "",
            ""}));

} // namespace
} // namespace zarn::test

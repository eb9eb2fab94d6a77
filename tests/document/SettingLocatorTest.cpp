/*
 * Feeds small in-memory documents to the search that finds each setting's line, and checks both
 * the line index and the located flag it reports. Most checks are rows of one table: a row's lines
 * become a LineDocument, KeyOccurrences indexes it, and locateSettings works from that index and
 * from the result of an earlier read. Separate tests cover an empty document, the shipped config,
 * the index by itself and very large input. Line indexes count from 0 throughout.
 */
#include "document/SettingLocator.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace zarn {
namespace {

// Lines are appended in order, so a text's position in the vector is its line index in the
// document. The expected numbers in the cases rely on this.
LineDocument documentOf(const std::vector<QByteArray> &lines)
{
    LineDocument document;
    for (const QByteArray &line : lines)
        document.appendLine(line);
    return document;
}

SettingLocations locate(const LineDocument &document, const SettingLocations &previous = {})
{
    return locateSettings(KeyOccurrences(document), previous);
}

// Every variable as a previous read left it, so that "keeps its value" shows.
SettingLocations previousRead(int line)
{
    SettingLocations previous;
    previous.lines.fill(line);
    // All flags start as true, so a false flag in a result was cleared by the search and not
    // merely left over.
    previous.located.fill(true);
    return previous;
}

// Larger than any line index in the case documents, the longest of which has 23 lines, and
// different from 0. A kept value can therefore be told from a found line and from a reset one.
constexpr int kPrevious = 77;

// Line index the setting should get, or the value its variable should keep when not located.
struct LocateCase {
    const char *name;
    std::vector<QByteArray> lines;
    Setting setting;
    // Meaningful even when located is false: it is then 0 or kPrevious for a setting that was not
    // found, or a real line that the setting may not claim because another setting landed on it.
    int line;
    bool located;
};

std::vector<QByteArray> lines(std::initializer_list<const char *> texts)
{
    std::vector<QByteArray> out;
    for (const char *t : texts)
        out.emplace_back(t);
    return out;
}

std::vector<QByteArray> armorSectionWithArcadeAt(int offset)
{
    std::vector<QByteArray> out = lines({"\"reducedArmor\": {", "\t\"enable\": true,"});
    // The size is compared as an int because offset is signed. The loop stops at 1 + offset lines,
    // which makes the next line appended the one with that index.
    while (static_cast<int>(out.size()) < 1 + offset)
        out.emplace_back("\t\"filler\": 1,");
    out.emplace_back("\t\t\"arcade\": [0,-50],");
    return out;
}

std::vector<QByteArray> debugSectionWithEnableAt(int offset)
{
    std::vector<QByteArray> out = lines({"x", "\"debugButton\": {"});
    while (static_cast<int>(out.size()) < 1 + offset)
        out.emplace_back("\t// nothing");
    out.emplace_back("\t\"enable\": false");
    return out;
}

// Built on the first call and kept for the whole run, so the reference handed out stays valid and
// does not depend on the order in which globals are set up.
const std::vector<LocateCase> &locateCases()
{
    static const std::vector<LocateCase> cases = {
        // S: first "enable" line at or after the last key line; 0 when nothing matches.
        {"SectionEnableBelowKey", lines({"{", "\"battleChat\": {", "\t\"enable\": true", "}"}), Setting::battleChat, 2,
            true},
        {"SectionKeyLineHoldsEnable", lines({"{", "\"battleChat\": {\"enable\": true},", "\"enable\": false"}),
            Setting::battleChat, 1, true},
        {"SectionLaterKeyLineWinsEvenInComment",
            lines({"\"battleChat\": {", "\t\"enable\": true", "}", "// \"battleChat\" was here", "\"enable\": false"}),
            Setting::battleChat, 4, true},
        {"SectionTakesEnableOfAnotherSection",
            lines({"\"battleChat\": {", "\t\"other\": {\"enable\": true},", "\t\"enable\": false"}),
            Setting::battleChat, 1, true},
        {"SectionKeyMissing", lines({"\"enable\": true", "\"cleaner2\": {", "\"enable\": true"}), Setting::cleaner, 0,
            false},
        {"SectionWithoutEnableAfterLastKey", lines({"\"battleChat\": {", "\"enable\": true", "\"battleChat\": {", "}"}),
            Setting::battleChat, 0, false},
        {"EnableFlashIsNotEnable", lines({"\"reducedArmor\": {", "\t\"enable_flash\": false", "}"}),
            Setting::reducedArmor, 0, false},
        {"EnableFlashFoundByItsKey", lines({"\"reducedArmor\": {", "\t\"enable_flash\": false,", "\t\"enable\": true"}),
            Setting::enable_flash, 1, true},
        {"SectionSkipsEnableFlash", lines({"\"reducedArmor\": {", "\t\"enable_flash\": false,", "\t\"enable\": true"}),
            Setting::reducedArmor, 2, true},
        {"CleanerIsNotMessagesCleaner", lines({"\"messagesCleaner\": {", "\t\"enable\": true"}), Setting::cleaner, 0,
            false},
        {"MessagesCleanerFound", lines({"\"messagesCleaner\": {", "\t\"enable\": true"}), Setting::messagesCleaner, 1,
            true},
        {"ZoomXIsNotZoomXSteps", lines({"\"zoomXSteps\": [2]", "\"enable\": true"}), Setting::zoomX, 0, false},
        {"ZoomXBesideZoomXSteps", lines({"\"zoomX\": {", "\t\"enable\": true,", "\t\"zoomXSteps\": [2]"}),
            Setting::zoomX, 1, true},
        {"KeyInOddQuotes", lines({"x", "\"\"battleChat\" {", "\"enable\": true"}), Setting::battleChat, 2, true},
        {"KeyBetweenOtherQuotes", lines({"x", "\"a\"minimapAnglesFix\"b\""}), Setting::minimapAnglesFix, 1, true},
        // A backslash before the closing quote makes a text other than the key text.
        {"EscapedQuotesAreNotTheKeyText", lines({"\"note\": \"see \\\"minimapAnglesFix\\\"\"", "y"}),
            Setting::minimapAnglesFix, 0, false},
        {"KeyInsideStringValue", lines({"x", "\"note\": \"see \"minimapAnglesFix\" below\""}),
            Setting::minimapAnglesFix, 1, true},
        {"KeyIsCaseSensitive", lines({"x", "\"MinimapAnglesFix\": true"}), Setting::minimapAnglesFix, 0, false},
        {"KeyWithBlankInsideQuotes", lines({"x", "\" minimapAnglesFix\": true"}), Setting::minimapAnglesFix, 0, false},

        // K: last key line; 0 when nothing matches.
        {"KeyLastLineWins", lines({"\"systemLog\": true,", "x", "// \"systemLog\": false"}), Setting::systemLog, 2,
            true},
        {"KeyMissingGivesZero", lines({"x", "\"systemLogs\": true"}), Setting::systemLog, 0, false},

        // W: last key line; keeps the previous value when nothing matches.
        {"WholeLastLineWins", lines({"\"zoomXSteps\": [1]", "x", "\"zoomXSteps\": [2]"}), Setting::zoomXSteps, 2, true},
        {"WholeMissingKeepsValue", lines({"x", "\"zoomXStep\": [1]"}), Setting::zoomXSteps, kPrevious, false},
        {"ArcadeScrollMissingKeepsValue", lines({"\"scrollSensitivity\": {", "\"enable\": true"}),
            Setting::arcadeScroll, kPrevious, false},

        // A: last key line at or after the start setting's line.
        {"AfterStartFound",
            lines({"\"battleGui\": {", "\t\"enable\": true,", "\t\"playersPanelState\": \"none\",", "}"}),
            Setting::playersPanelState, 2, true},
        {"AfterStartLastLineWins",
            lines({"\"battleGui\": {", "\t\"enable\": true,", "\t\"playersPanelState\": \"none\",",
                "\t\"playersPanelState\": \"large\","}),
            Setting::playersPanelState, 3, true},
        {"AfterStartBeforeEnableNotFound",
            lines({"\"battleGui\": {", "\t\"playersPanelState\": \"none\",", "\t\"enable\": true", "}"}),
            Setting::playersPanelState, kPrevious, false},
        {"AfterStartMissingStartKeepsValue", lines({"x", "\t\"playersPanelState\": \"none\","}),
            Setting::playersPanelState, kPrevious, false},
        {"HeightOffsetAfterCameraOptions",
            lines({"\"heightOffset\": 1", "\"cameraOptions\": {", "\t\"enable\": true,", "\t\"heightOffset\": 2"}),
            Setting::heightOffset, 3, true},
        {"EquipKeyBeforeAutoEquipNotFound", lines({"\t\"equipKey\": \"F3\"", "\"autoEquip\": {", "\t\"enable\": true"}),
            Setting::equipKey, kPrevious, false},
        {"EquipKeyAfterAutoEquip", lines({"\"autoEquip\": {", "\t\"enable\": true,", " \t\t\"equipKey\": \"F3\""}),
            Setting::equipKey, 2, true},

        // R: last key line among the 21 lines from reducedArmor's line.
        {"ArmorRangeLastLine", armorSectionWithArcadeAt(20), Setting::arcade, 21, true},
        {"ArmorRangePastEnd", armorSectionWithArcadeAt(21), Setting::arcade, kPrevious, false},
        {"ArmorRangeBeforeStart", lines({"\t\"trackUI\": true,", "\"reducedArmor\": {", "\t\"enable\": true"}),
            Setting::trackUI, kPrevious, false},
        {"ArcadeIsNotArcadeScrollOrDistance",
            lines({"\"reducedArmor\": {", "\t\"enable\": true,", "\t\"arcadeScroll\": 3",
                "\t\"arcadeDistance\": [2,100],"}),
            Setting::arcade, kPrevious, false},
        {"ArmorMissingLeavesSniperMissing", lines({"x", "\t\t\"sniper\": [0,-50]"}), Setting::sniper, kPrevious, false},

        // D: last "enable" line among the 6 lines from the "debugButton" line; 0 when nothing matches.
        {"DebugEnableNextLine", debugSectionWithEnableAt(1), Setting::debugButton, 2, true},
        {"DebugEnableFiveLinesOn", debugSectionWithEnableAt(5), Setting::debugButton, 6, true},
        {"DebugEnableSixLinesOn", debugSectionWithEnableAt(6), Setting::debugButton, 0, false},
        {"DebugKeyLineHoldsEnable", lines({"x", "\"debugButton\": {\"enable\": true}", "\"enable\": false"}),
            Setting::debugButton, 2, true},
        {"DebugKeyLineAloneHoldsEnable", lines({"x", "\"debugButton\": {\"enable\": true}"}), Setting::debugButton, 1,
            true},
        {"DebugEnableBeforeKeyNotFound", lines({"\"enable\": false", "\"debugButton\": {", "}"}), Setting::debugButton,
            0, false},
        {"DebugKeyMissing", lines({"\"enable\": false", "\"debug\": {"}), Setting::debugButton, 0, false},

        // Two settings on one line: neither owns it.
        {"TwoKeysOnOneLineFirst", lines({"x", "\"minimapAnglesFix\": true, \"hideDynSquadMessages\": true"}),
            Setting::minimapAnglesFix, 1, false},
        {"TwoKeysOnOneLineSecond", lines({"x", "\"minimapAnglesFix\": true, \"hideDynSquadMessages\": true"}),
            Setting::hideDynSquadMessages, 1, false},
        {"SectionRunsIntoNextSectionsEnable", lines({"\"battleChat\": {", "\"cleaner\": {", "\t\"enable\": true"}),
            Setting::battleChat, 2, false},
        {"NextSectionLosesItsEnableToo", lines({"\"battleChat\": {", "\"cleaner\": {", "\t\"enable\": true"}),
            Setting::cleaner, 2, false},
        {"DependantOfUnclaimedStartIsMissing",
            lines({"\"cleaner\": {", "\"battleGui\": {", "\t\"enable\": true,", "\t\"playersPanelState\": \"none\","}),
            Setting::playersPanelState, 3, false},
    };
    return cases;
}

// Holds no state of its own; it only lets each table row run and fail as a separate test.
class LocateRuleTest : public ::testing::TestWithParam<LocateCase> { };

TEST_P(LocateRuleTest, LocatesSetting)
{
    const LocateCase &c = GetParam();
    const SettingLocations found = locate(documentOf(c.lines), previousRead(kPrevious));
    // Line and flag are checked separately because neither implies the other: two settings on one
    // line both report that line, yet neither is located.
    EXPECT_EQ(found.line(c.setting), c.line);
    EXPECT_EQ(found.isLocated(c.setting), c.located);
}

// The row's name becomes part of the test's name, so gtest needs it to be unique and made of
// letters and digits. A new row with a repeated name would stop the suite from being set up.
INSTANTIATE_TEST_SUITE_P(Rules, LocateRuleTest, ::testing::ValuesIn(locateCases()),
    [](const ::testing::TestParamInfo<LocateCase> &param) { return std::string(param.param.name); });

// Runs the search with and without an earlier read, since an empty document must clear every
// located flag in both, while the line numbers differ by rule.
TEST(SettingLocatorTest, NothingLocatedInEmptyDocument)
{
    const SettingLocations fresh = locate(LineDocument());
    const SettingLocations afterRead = locate(LineDocument(), previousRead(kPrevious));
    for (const SettingRow &row : settingTable()) {
        SCOPED_TRACE(row.key);
        EXPECT_FALSE(fresh.isLocated(row.setting));
        EXPECT_EQ(fresh.line(row.setting), 0);
        EXPECT_FALSE(afterRead.isLocated(row.setting));
        // Settings under these three rules keep the line of the earlier read when nothing matches;
        // those under the other rules fall back to 0. A new search rule has to be placed on one
        // side or the other here.
        const bool keeps
            = row.rule == SearchRule::Whole || row.rule == SearchRule::AfterStart || row.rule == SearchRule::AfterArmor;
        EXPECT_EQ(afterRead.line(row.setting), keeps ? kPrevious : 0);
    }
}

// Ties the search rules to the real file: each setting must be found, and no two may share a line,
// since a shared line would leave both unlocated.
TEST(SettingLocatorTest, ShippedConfigLocatesEverySettingOnItsOwnLine)
{
    const LineDocument document = LineDocument::fromBytes(test::shippedConfig());
    const SettingLocations found = locate(document);
    std::set<int> used;
    for (const SettingRow &row : settingTable()) {
        SCOPED_TRACE(row.key);
        // Stops the test here on failure, because the line number of a setting that was not
        // located must not be used to pick a line from the document.
        ASSERT_TRUE(found.isLocated(row.setting));
        const QByteArray line = document.line(found.line(row.setting));
        // Settings under these two rules are switched on the "enable" line of their section, so
        // their line holds that word and need not hold their own key.
        const bool onEnableLine = row.rule == SearchRule::Section || row.rule == SearchRule::DebugButton;
        EXPECT_TRUE(line.contains(onEnableLine ? kEnableKeyText : keyText(row.setting))) << line.constData();
        // The insert reports false when the line number is already in the set, which is how two
        // settings on the same line show up.
        EXPECT_TRUE(used.insert(found.line(row.setting)).second);
    }
    // The debug switch sits on the enable line just below its key.
    const int debugLine = found.line(Setting::debugButton);
    EXPECT_TRUE(document.line(debugLine - 1).contains("\"debugButton\""));
}

TEST(SettingLocatorTest, KeyOccurrencesListEachLineOnce)
{
    const KeyOccurrences occurrences(documentOf(
        lines({"\"battleChat\" \"battleChat\"", "\"enable\" \"enable\"", "\"battleChat\": {\"enable\": 1}"})));
    EXPECT_EQ(occurrences.linesWith(Setting::battleChat), (std::vector<int> {0, 2}));
    EXPECT_EQ(occurrences.linesWithEnable(), (std::vector<int> {1, 2}));
    // The last key line wins, so the answer is 2 and not 0. The section search starts on that same
    // line and finds "enable" there, so it gives 2 as well.
    EXPECT_EQ(occurrences.FindKeyLine(Setting::battleChat), 2);
    EXPECT_EQ(occurrences.FindSectionLine(Setting::battleChat), 2);
    // A missing key gives no value instead of 0, because 0 is a real line index.
    EXPECT_EQ(occurrences.FindKeyLine(Setting::cleaner), std::nullopt);
    EXPECT_EQ(occurrences.lastEnableWithin(0, 1), 1);
    EXPECT_EQ(occurrences.lastEnableWithin(3, 9), std::nullopt);
    EXPECT_EQ(occurrences.lastLineWithin(Setting::battleChat, 1, 1), std::nullopt);
}

TEST(SettingLocatorTest, HostileDocumentsComplete)
{
    // With this many lines, a search that walked to the end of the document again from each key
    // line would visit about 20 billion lines. No time limit is checked; such a search would show
    // as a test that hardly finishes.
    constexpr int kLines = 200'000;
    // A section key on every line and "enable" on none.
    std::vector<QByteArray> keysOnly(kLines, QByteArray("\t\"battleChat\": { \"cleaner\": {"));
    SettingLocations found = locate(documentOf(keysOnly));
    EXPECT_FALSE(found.isLocated(Setting::battleChat));
    EXPECT_FALSE(found.isLocated(Setting::cleaner));

    // Key and "enable" on every line: the last line holds both.
    std::vector<QByteArray> both(kLines, QByteArray("\"battleChat\": {\"enable\": true}, \"debugButton\""));
    // For both settings the last key line is the last line of the document, and "enable" is on it
    // too. The six-line range of debugButton is cut short there by the end of the document.
    found = locate(documentOf(both));
    EXPECT_EQ(found.line(Setting::battleChat), kLines - 1);
    EXPECT_EQ(found.line(Setting::debugButton), kLines - 1);
    EXPECT_FALSE(found.isLocated(Setting::battleChat)); // shared with debugButton

    // One line of nothing but quotes, and one of endless unknown quoted words.
    const std::vector<QByteArray> quotes {
        QByteArray(200'000, '"'), '"' + QByteArray("x\"").repeated(200'000), QByteArray("\"systemLog\": true")};
    // The second line holds 200,001 quotes, an odd number, so one is left without a partner. The
    // key on the line after it must be found all the same.
    found = locate(documentOf(quotes));
    EXPECT_EQ(found.line(Setting::systemLog), 2);
    EXPECT_TRUE(found.isLocated(Setting::systemLog));
}

} // namespace
} // namespace zarn

#include "document/SettingTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <set>
#include <string>

namespace zarn {
namespace {

struct ExpectedRow {
    const char *key;
    char rule; // S K W A R D
    const char *start; // the setting whose line starts an A or R range
    bool isSwitch;
};

// The setting table as the program has always had it, in its order.
constexpr ExpectedRow kRows[] = {
    {"battleChat", 'S', "", true},
    {"cleaner", 'S', "", true},
    {"resultInformer", 'S', "", true},
    {"battleGui", 'S', "", true},
    {"playersPanelState", 'A', "battleGui", false},
    {"noBinoculars", 'S', "", true},
    {"scrollSensitivity", 'S', "", true},
    {"zoomX", 'S', "", true},
    {"zoomXSteps", 'W', "", false},
    {"arcadeScroll", 'W', "", false},
    {"zoomIndicator", 'S', "", true},
    {"zoomDistance", 'S', "", true},
    {"arcadeDistance", 'W', "", false},
    {"artilleryDistance", 'W', "", false},
    {"squadFunctional", 'S', "", true},
    {"minimapAnglesFix", 'K', "", true},
    {"hideDynSquadMessages", 'K', "", true},
    {"showBattleRibbons", 'K', "", true},
    {"cameraOptions", 'S', "", true},
    {"noGlideCamera", 'K', "", true},
    {"noFlashBang", 'K', "", true},
    {"noShockWave", 'K', "", true},
    {"defaultZoom", 'S', "", true},
    {"hangar", 'S', "", true},
    {"autoEquip", 'S', "", true},
    {"messagesCleaner", 'S', "", true},
    {"popUpMessages", 'K', "", true},
    {"systemLog", 'K', "", true},
    {"battleLoading", 'S', "", true},
    {"changeTitle", 'K', "", true},
    {"usePlayerPosition", 'K', "", true},
    {"loginWindow", 'S', "", true},
    {"autoLogin", 'K', "", true},
    {"saveServer", 'K', "", true},
    {"reducedArmor", 'S', "", true},
    {"enable_flash", 'K', "", true},
    {"sessionStatistic", 'S', "", true},
    {"autoReset", 'K', "", true},
    {"daysToBeSaved", 'K', "", false},
    {"hourOffset", 'K', "", false},
    {"processOnlyStatBattles", 'K', "", true},
    {"statBySession", 'K', "", true},
    {"debugButton", 'D', "", true},
    {"trackUI", 'R', "reducedArmor", true},
    {"enemysOnly", 'K', "", true},
    {"arcade", 'R', "reducedArmor", false},
    {"sniper", 'R', "reducedArmor", false},
    {"sixthSenseDuration", 'W', "", false},
    {"heightOffset", 'A', "cameraOptions", false},
    {"defaultZoomValue", 'W', "", false},
    {"equipKey", 'A', "autoEquip", false},
};
static_assert(std::size(kRows) == kSettingCount);

char ruleLetter(SearchRule rule)
{
    switch (rule) {
    case SearchRule::Section:
        return 'S';
    case SearchRule::Key:
        return 'K';
    case SearchRule::Whole:
        return 'W';
    case SearchRule::AfterStart:
        return 'A';
    case SearchRule::AfterArmor:
        return 'R';
    case SearchRule::DebugButton:
        return 'D';
    }
    return '?';
}

TEST(SettingTableTest, RowsFollowTheKnownTable)
{
    const auto &table = settingTable();
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingRow &row = table[static_cast<size_t>(i)];
        const ExpectedRow &expected = kRows[i];
        SCOPED_TRACE(expected.key);
        EXPECT_EQ(settingIndex(row.setting), i);
        EXPECT_STREQ(row.key, expected.key);
        EXPECT_EQ(ruleLetter(row.rule), expected.rule);
        EXPECT_EQ(row.isSwitch, expected.isSwitch);
        if (expected.rule == 'A' || expected.rule == 'R') {
            EXPECT_STREQ(settingRow(row.start).key, expected.start);
            EXPECT_LT(settingIndex(row.start), i); // located earlier in the same pass
        }
        std::string variable = std::string("ln") + expected.key;
        variable[2] = static_cast<char>(std::toupper(static_cast<unsigned char>(variable[2])));
        EXPECT_EQ(row.lineVariable, variable);
        EXPECT_EQ(keyText(row.setting), QByteArray("\"") + expected.key + "\"");
    }
}

TEST(SettingTableTest, KeyTextsAreDistinctAndNeverTheInnerKey)
{
    std::set<QByteArray> keys;
    for (const SettingRow &row : settingTable()) {
        EXPECT_TRUE(keys.insert(keyText(row.setting)).second) << row.key;
        EXPECT_NE(keyText(row.setting), kEnableKeyText);
    }
    EXPECT_EQ(kEnableKeyText, "\"enable\"");
    EXPECT_EQ(keyText(Setting::enable_flash), "\"enable_flash\"");
}

} // namespace
} // namespace zarn

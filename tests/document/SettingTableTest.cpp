#include "document/SettingTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace zarn {
namespace {

struct ExpectedRow {
    const char *key;
    char rule; // S K W A R D
    const char *start; // the setting whose line starts an A or R range
};

// The setting table as the program has always had it, in its order.
constexpr ExpectedRow kRows[] = {
    {"battleChat", 'S', ""},
    {"cleaner", 'S', ""},
    {"resultInformer", 'S', ""},
    {"battleGui", 'S', ""},
    {"playersPanelState", 'A', "battleGui"},
    {"noBinoculars", 'S', ""},
    {"scrollSensitivity", 'S', ""},
    {"zoomX", 'S', ""},
    {"zoomXSteps", 'W', ""},
    {"arcadeScroll", 'W', ""},
    {"zoomIndicator", 'S', ""},
    {"zoomDistance", 'S', ""},
    {"arcadeDistance", 'W', ""},
    {"artilleryDistance", 'W', ""},
    {"squadFunctional", 'S', ""},
    {"minimapAnglesFix", 'K', ""},
    {"hideDynSquadMessages", 'K', ""},
    {"showBattleRibbons", 'K', ""},
    {"cameraOptions", 'S', ""},
    {"noGlideCamera", 'K', ""},
    {"noFlashBang", 'K', ""},
    {"noShockWave", 'K', ""},
    {"defaultZoom", 'S', ""},
    {"hangar", 'S', ""},
    {"autoEquip", 'S', ""},
    {"messagesCleaner", 'S', ""},
    {"popUpMessages", 'K', ""},
    {"systemLog", 'K', ""},
    {"battleLoading", 'S', ""},
    {"changeTitle", 'K', ""},
    {"usePlayerPosition", 'K', ""},
    {"loginWindow", 'S', ""},
    {"autoLogin", 'K', ""},
    {"saveServer", 'K', ""},
    {"reducedArmor", 'S', ""},
    {"enable_flash", 'K', ""},
    {"sessionStatistic", 'S', ""},
    {"autoReset", 'K', ""},
    {"daysToBeSaved", 'K', ""},
    {"hourOffset", 'K', ""},
    {"processOnlyStatBattles", 'K', ""},
    {"statBySession", 'K', ""},
    {"debugButton", 'D', ""},
    {"trackUI", 'R', "reducedArmor"},
    {"enemysOnly", 'K', ""},
    {"arcade", 'R', "reducedArmor"},
    {"sniper", 'R', "reducedArmor"},
    {"sixthSenseDuration", 'W', ""},
    {"heightOffset", 'A', "cameraOptions"},
    {"defaultZoomValue", 'W', ""},
    {"equipKey", 'A', "autoEquip"},
};
static_assert(std::size(kRows) == kSettingsInTable);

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
    for (int i = 0; i < kSettingsInTable; ++i) {
        const SettingRow &row = table[static_cast<size_t>(i)];
        const ExpectedRow &expected = kRows[i];
        SCOPED_TRACE(expected.key);
        EXPECT_EQ(settingIndex(row.setting), i);
        EXPECT_STREQ(row.key, expected.key);
        EXPECT_EQ(ruleLetter(row.rule), expected.rule);
        if (expected.rule == 'A' || expected.rule == 'R') {
            EXPECT_STREQ(settingRow(row.start).key, expected.start);
            EXPECT_LT(settingIndex(row.start), i); // located earlier in the same pass
        }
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

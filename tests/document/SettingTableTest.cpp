#include "document/SettingTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace zarn {
namespace {

// What holds for every row of the setting table, whatever settings it holds.
TEST(SettingTableTest, EveryRowHoldsTogether)
{
    const auto &table = settingTable();
    int debugButtonRows = 0;
    for (int i = 0; i < kSettingsInTable; ++i) {
        const SettingRow &row = table[static_cast<size_t>(i)];
        SCOPED_TRACE(row.key);
        EXPECT_EQ(settingIndex(row.setting), i);
        EXPECT_EQ(keyText(row.setting), QByteArray("\"") + row.key + "\"");
        EXPECT_EQ(settingNamed(QLatin1String(row.key)), std::optional<Setting>(row.setting));
        switch (row.rule) {
        case SearchRule::AfterStart:
        case SearchRule::AfterArmor:
            // The start is located earlier in the same pass.
            EXPECT_LT(settingIndex(row.start), i);
            if (row.rule == SearchRule::AfterArmor) {
                EXPECT_EQ(row.start, Setting::reducedArmor);
            }
            break;
        case SearchRule::Section:
            // Found through the "enable" line of its section: a switch.
            EXPECT_EQ(row.kind, ValueKind::Switch);
            EXPECT_EQ(row.start, row.setting);
            break;
        case SearchRule::DebugButton:
            ++debugButtonRows;
            EXPECT_EQ(row.kind, ValueKind::Switch);
            EXPECT_EQ(row.start, row.setting);
            break;
        case SearchRule::Key:
        case SearchRule::Whole:
            EXPECT_EQ(row.start, row.setting);
            break;
        }
        // A switch's word is swapped, a value's line written whole from its template.
        if (row.kind == ValueKind::Switch) {
            EXPECT_EQ(row.lineTemplate, nullptr);
            continue;
        }
        ASSERT_NE(row.lineTemplate, nullptr);
        const QByteArray lineTemplate(row.lineTemplate);
        EXPECT_TRUE(lineTemplate.contains(keyText(row.setting))) << lineTemplate.constData();
        EXPECT_TRUE(lineTemplate.contains("%1")) << lineTemplate.constData();
        const bool twoParts = row.kind == ValueKind::Pair || row.kind == ValueKind::Tenths;
        EXPECT_EQ(lineTemplate.contains("%2"), twoParts) << lineTemplate.constData();
    }
    EXPECT_EQ(debugButtonRows, 1);
}

// The pair's cut depends on how its line ends; the row says it, and its template must agree.
TEST(SettingTableTest, APairsReadCutFollowsItsLineEnd)
{
    for (const SettingRow &row : settingTable()) {
        if (row.kind != ValueKind::Pair) {
            EXPECT_NE(row.read, ValueRead::CommaAfterPair) << row.key;
            continue;
        }
        EXPECT_EQ(QByteArray(row.lineTemplate).endsWith("],"), row.read == ValueRead::CommaAfterPair) << row.key;
    }
}

// A setting read after another is read right after it; a chain must end at a setting read in order.
TEST(SettingTableTest, ReadAfterNamesASettingReadInItsOwnTurn)
{
    for (const SettingRow &row : settingTable()) {
        const SettingRow &first = settingRow(row.after);
        EXPECT_EQ(first.after, first.setting) << row.key;
    }
}

TEST(SettingTableTest, KeyTextsAreDistinctAndNeverTheInnerKey)
{
    std::set<QByteArray> keys;
    for (const SettingRow &row : settingTable()) {
        // Insert reports false for a text already seen. Two settings with the same key text would
        // be found on the same lines.
        EXPECT_TRUE(keys.insert(keyText(row.setting)).second) << row.key;
        // A setting whose key was "enable" would match the inner line of the sections.
        EXPECT_NE(keyText(row.setting), kEnableKeyText);
    }
    EXPECT_EQ(kEnableKeyText, "\"enable\"");
    // The quotes are part of the text, so "enable" is not found inside "enable_flash".
    EXPECT_EQ(keyText(Setting::enable_flash), "\"enable_flash\"");
}

} // namespace
} // namespace zarn

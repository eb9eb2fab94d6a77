#include "document/SettingTable.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

QString t(const char *text)
{
    return QString::fromUtf8(text);
}

// The whole lines the value edits write. Whitespace is spelled out: every TAB is \t and every blank
// a plain space.
TEST(SettingLineTest, EveryValueSettingWritesItsExampleLine)
{
    const std::vector<std::tuple<Setting, QStringList, QByteArray>> cases = {
        {Setting::playersPanelState, {t("medium2")}, "\t\t\"playersPanelState\": \"medium2\","},
        {Setting::zoomXSteps, {t("4,6,8,10")}, "\t\t\"zoomXSteps\": [4,6,8,10]"},
        {Setting::arcadeScroll, {t("3")}, "\t\t\"arcadeScroll\": 3"},
        {Setting::arcadeDistance, {t("2"), t("100")}, "\t\t\"arcadeDistance\": [2,100],"},
        {Setting::artilleryDistance, {t("10"), t("400")}, "\t\t\"artilleryDistance\": [10,400]"},
        {Setting::sixthSenseDuration, {t("2"), t("0")}, " \t\t\"sixthSenseDuration\": 2.0,"},
        {Setting::heightOffset, {t("3")}, "\t\t\"heightOffset\": 3.0"},
        {Setting::defaultZoomValue, {t("4")}, " \t\t\"defaultZoomValue\": 4"},
        {Setting::equipKey, {t("F3")}, " \t\t\"equipKey\": \"F3\""},
        {Setting::arcade, {t("0"), t("-50")}, "\t  \t\"arcade\": [0,-50],"},
        {Setting::sniper, {t("0"), t("-50")}, "\t  \t\"sniper\": [0,-50]"},
        {Setting::daysToBeSaved, {t("7")}, " \t\t\"daysToBeSaved\": 7,"},
        {Setting::hourOffset, {t("4")}, " \t\t\"hourOffset\": 4,"},
        // Values go in as given: an empty list, a kept fraction, an empty second number, UTF-8.
        {Setting::zoomXSteps, {QString()}, "\t\t\"zoomXSteps\": []"},
        {Setting::sixthSenseDuration, {t("1"), t("5")}, " \t\t\"sixthSenseDuration\": 1.5,"},
        {Setting::defaultZoomValue, {t("4.0")}, " \t\t\"defaultZoomValue\": 4.0"},
        {Setting::arcadeDistance, {t("2"), QString()}, "\t\t\"arcadeDistance\": [2,],"},
        {Setting::daysToBeSaved, {t("Ж")}, " \t\t\"daysToBeSaved\": \xd0\x96,"},
        // A value holding a placeholder is written as it stands, never filled in again.
        {Setting::arcade, {t("%2"), t("1")}, "\t  \t\"arcade\": [%2,1],"},
    };
    for (const auto &[setting, parts, expected] : cases)
        EXPECT_EQ(settingLine(setting, parts), expected) << settingRow(setting).key;
}

// Every setting but a switch has a line, and that line is found again by its own search: it holds
// the setting's key text.
TEST(SettingLineTest, OnlySwitchesHaveNoLineAndEveryLineHoldsItsKey)
{
    for (const SettingRow &row : settingTable()) {
        EXPECT_EQ(row.lineTemplate == nullptr, row.kind == ValueKind::Switch) << row.key;
        if (row.lineTemplate) {
            EXPECT_TRUE(
                settingLine(row.setting, {QStringLiteral("1"), QStringLiteral("2")}).contains(keyText(row.setting)))
                << row.key;
        }
    }
}

} // namespace
} // namespace zarn

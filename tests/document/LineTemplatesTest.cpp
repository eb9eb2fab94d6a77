/*
 * Calls each template function with sample values and compares the whole line it returns, byte for
 * byte. The leading mix of blanks and tabs and the trailing comma differ from setting to setting,
 * so they are part of what is checked. The later tests cover unusual values and the choice of a
 * panel state by number.
 */
#include "document/LineTemplates.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

// Whitespace is spelled out: every TAB is \t and every blank a plain space.
TEST(LineTemplatesTest, EveryTemplateGivesItsExampleLine)
{
    using namespace templates;
    // The functions run while this list is built; the loop below only compares. Text arguments go
    // between fixed parts, while sixthSenseDuration(2, 0) joins two integers with a point to give
    // 2.0.
    const std::vector<std::pair<QByteArray, QByteArray>> cases = {
        {playersPanelState(3), "\t\t\"playersPanelState\": \"medium2\","},
        {zoomXSteps(QStringLiteral("4,6,8,10")), "\t\t\"zoomXSteps\": [4,6,8,10]"},
        {arcadeScroll(QStringLiteral("3")), "\t\t\"arcadeScroll\": 3"},
        {arcadeDistance(QStringLiteral("2"), QStringLiteral("100")), "\t\t\"arcadeDistance\": [2,100],"},
        {artilleryDistance(QStringLiteral("10"), QStringLiteral("400")), "\t\t\"artilleryDistance\": [10,400]"},
        {sixthSenseDuration(2, 0), " \t\t\"sixthSenseDuration\": 2.0,"},
        {heightOffset(QStringLiteral("3")), "\t\t\"heightOffset\": 3.0"},
        {defaultZoomValue(QStringLiteral("4")), " \t\t\"defaultZoomValue\": 4"},
        {equipKey(QStringLiteral("F3")), " \t\t\"equipKey\": \"F3\""},
        {arcade(QStringLiteral("0"), QStringLiteral("-50")), "\t  \t\"arcade\": [0,-50],"},
        {sniper(QStringLiteral("0"), QStringLiteral("-50")), "\t  \t\"sniper\": [0,-50]"},
        {daysToBeSaved(QStringLiteral("7")), " \t\t\"daysToBeSaved\": 7,"},
        {hourOffset(4), " \t\t\"hourOffset\": 4,"},
    };
    for (const auto &[written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(LineTemplatesTest, ValuesAreWrittenAsGiven)
{
    using namespace templates;
    EXPECT_EQ(zoomXSteps(QStringLiteral("5")), "\t\t\"zoomXSteps\": [5]");
    // An empty value still gives a line, with nothing between the brackets; the functions do not
    // reject it.
    EXPECT_EQ(zoomXSteps(QString()), "\t\t\"zoomXSteps\": []");
    EXPECT_EQ(sixthSenseDuration(1, 5), " \t\t\"sixthSenseDuration\": 1.5,");
    EXPECT_EQ(hourOffset(23), " \t\t\"hourOffset\": 23,");
    // The ".0" belongs to this setting's line and is added to the value. defaultZoomValue adds
    // none, so "4.0" there comes out unchanged.
    EXPECT_EQ(heightOffset(QStringLiteral("1")), "\t\t\"heightOffset\": 1.0");
    EXPECT_EQ(defaultZoomValue(QStringLiteral("4.0")), " \t\t\"defaultZoomValue\": 4.0");
    EXPECT_EQ(arcadeDistance(QStringLiteral("2"), QString()), "\t\t\"arcadeDistance\": [2,],");
    // Non-ASCII text goes out as UTF-8.
    EXPECT_EQ(daysToBeSaved(QStringLiteral("Ж")), " \t\t\"daysToBeSaved\": \xd0\x96,");
}

TEST(LineTemplatesTest, PlayersPanelStateLines)
{
    // The numbers 0 to 4 each select a word. Just outside that range, -1 and 5 give an empty line
    // instead of a line with an empty value.
    const std::vector<std::pair<int, QByteArray>> cases = {
        {0, "\t\t\"playersPanelState\": \"none\","},
        {1, "\t\t\"playersPanelState\": \"short\","},
        {2, "\t\t\"playersPanelState\": \"medium\","},
        {3, "\t\t\"playersPanelState\": \"medium2\","},
        {4, "\t\t\"playersPanelState\": \"large\","},
        {-1, ""},
        {5, ""},
    };
    for (const auto &[item, expected] : cases)
        EXPECT_EQ(templates::playersPanelState(item), expected) << item;
}

} // namespace
} // namespace zarn

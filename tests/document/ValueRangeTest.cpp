/*
 * Checks checkRange, which says whether a setting's numbers keep to its range and flags each
 * number that does not. A table of cases covers the kinds of range, a separate test covers the
 * limit on the number of steps, and the last test checks that the ranges in the setting table are
 * well formed.
 */
#include "document/SettingTable.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

struct RangeCase {
    const char *what;
    ValueRange range;
    std::vector<double> values;
    // The allowed steps, used by the ranges that take their choices from another setting.
    std::vector<double> steps;
    std::vector<bool> outside; // empty: the range holds
};

class ValueRangeTest : public ::testing::TestWithParam<RangeCase> { };

TEST_P(ValueRangeTest, FlagsTheNumbersThatBreakIt)
{
    const RangeCase &c = GetParam();
    const RangeVerdict verdict = checkRange(c.range, c.values, c.steps);
    const bool holds = c.outside.empty();
    EXPECT_EQ(verdict.holds, holds) << c.what;
    // The verdict has one flag for each value even when the range holds, so the empty list of a
    // passing case is widened to that many false flags.
    EXPECT_EQ(verdict.outside, holds ? std::vector<bool>(c.values.size(), false) : c.outside) << c.what;
}

// Steps from 1 to 60, rising, with at least 4 and at most 20 of them.
const ValueRange kZoomStepRange = ascendingSteps(1, 60, 4, 20);

// A step is compared with the one just before it, not with the largest so far: in 8, 4, 6, 2 the 4
// and the 2 are flagged, but 6 passes because it follows 4. A wrong number of steps flags all of
// them. With no steps to choose from, any value holds.
INSTANTIATE_TEST_SUITE_P(Rules, ValueRangeTest,
    ::testing::Values(RangeCase {"any", anyValue(), {-2147483648.0, 2147483647.0}, {}, {}},
        RangeCase {"both edges", between(1, 400), {1, 400}, {}, {}},
        RangeCase {"below and above", between(1, 400), {0, 401}, {}, {true, true}},
        RangeCase {"one of a pair", between(1, 400), {2, 9999}, {}, {false, true}},
        RangeCase {"at least", atLeast(1), {1, 2147483647.0}, {}, {}},
        RangeCase {"below at least", atLeast(1), {0}, {}, {true}},
        RangeCase {"fewest steps", kZoomStepRange, {1, 2, 3, 60}, {}, {}},
        RangeCase {"too few steps", kZoomStepRange, {2, 4}, {}, {true, true}},
        RangeCase {"a step too large", kZoomStepRange, {2, 4, 6, 70}, {}, {false, false, false, true}},
        RangeCase {"steps descending", kZoomStepRange, {8, 4, 6, 2}, {}, {false, true, false, true}},
        RangeCase {"a step repeated", kZoomStepRange, {2, 4, 4, 8}, {}, {false, false, true, false}},
        RangeCase {"a step of zero", kZoomStepRange, {0, 4, 6, 8}, {}, {true, false, false, false}},
        RangeCase {"one of the steps", oneOfSteps(Setting::zoomXSteps), {4}, {2, 4, 6, 8}, {}},
        RangeCase {"none of the steps", oneOfSteps(Setting::zoomXSteps), {5}, {2, 4, 6, 8}, {true}},
        RangeCase {"no steps to hold it to", oneOfSteps(Setting::zoomXSteps), {5}, {}, {}}));

TEST(ValueRangeSteps, TwentyStepsHoldAndTwentyOneDoNot)
{
    std::vector<double> steps;
    // 41 to 60 is exactly 20 steps. Putting 40 in front keeps them rising and within 1 to 60, so
    // only the count of 21 breaks the range.
    for (int step = 41; step <= 60; ++step)
        steps.push_back(step);
    EXPECT_TRUE(checkRange(kZoomStepRange, steps).holds);
    steps.insert(steps.begin(), 40);
    const RangeVerdict verdict = checkRange(kZoomStepRange, steps);
    EXPECT_FALSE(verdict.holds);
    EXPECT_EQ(verdict.outside, std::vector<bool>(steps.size(), true));
}

// Every row's range is one the rules above cover: a start zoom names a steps setting, bounds are in
// order, and only number kinds carry a range.
TEST(ValueRangeRows, EveryRowsRangeIsWellMade)
{
    for (const SettingRow &row : settingTable()) {
        SCOPED_TRACE(row.key);
        const ValueRange &range = row.range;
        // Checked for every row, so the bounds must be in order even where the rule does not use
        // them.
        EXPECT_LE(range.least, range.most);
        if (range.rule != ValueRange::Rule::any) {
            EXPECT_TRUE(row.kind == ValueKind::Whole || row.kind == ValueKind::Pair || row.kind == ValueKind::Steps);
        }
        if (range.rule == ValueRange::Rule::steps) {
            EXPECT_EQ(row.kind, ValueKind::Steps);
            EXPECT_LE(range.fewest, range.mostCount);
        }
        if (range.rule == ValueRange::Rule::oneOfSteps) {
            EXPECT_EQ(settingRow(range.stepsFrom).range.rule, ValueRange::Rule::steps);
        }
    }
}

} // namespace
} // namespace zarn

#pragma once

namespace zarn {

enum class Setting : int;

// The range a setting's numbers must keep, as its hint states it. Where the hint is silent the range
// is what the mod can use: at least one day of statistics; the camera height and the armour
// position may be any whole number, negative ones included; lists keep to their items.
struct ValueRange {
    enum class Rule {
        any, // no range beyond the kind's own
        bounds, // each number from least to most
        steps, // fewest to mostCount numbers, each from least to most, each greater than the one before
        oneOfSteps, // one of the numbers the setting stepsFrom holds, when it holds any
    };
    Rule rule = Rule::any;
    double least = -2147483648.0;
    double most = 2147483647.0;
    int fewest = 0;
    int mostCount = 0;
    Setting stepsFrom {};

    bool hasLeast() const { return least > -2147483648.0; }
    bool hasMost() const { return most < 2147483647.0; }
};
constexpr ValueRange anyValue()
{
    return {};
}
constexpr ValueRange between(int least, int most)
{
    return {ValueRange::Rule::bounds, double(least), double(most), 0, 0, {}};
}
constexpr ValueRange atLeast(int least)
{
    return {ValueRange::Rule::bounds, double(least), 2147483647.0, 0, 0, {}};
}
constexpr ValueRange ascendingSteps(int least, int most, int fewest, int mostCount)
{
    return {ValueRange::Rule::steps, double(least), double(most), fewest, mostCount, {}};
}
constexpr ValueRange oneOfSteps(Setting steps)
{
    return {ValueRange::Rule::oneOfSteps, -2147483648.0, 2147483647.0, 0, 0, steps};
}

} // namespace zarn

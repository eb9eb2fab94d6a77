/*
 * Expands the setting list into one constant table, and answers from its rows which line text a
 * setting is written as and which quoted key its line carries. Lookups by setting index straight
 * into that table, so row order must match the enum's; both expand from the same list. The range
 * check stands apart, working only on the numbers it is handed.
 */
#include "document/SettingTable.h"

#include <algorithm>

namespace zarn {

const std::array<SettingRow, kSettingsInTable> &settingTable()
{
#define ZARN_SETTING_ROW(name, rule, start, kind, read, after, range, line)                                                   \
    SettingRow {Setting::name, #name, SearchRule::rule, Setting::start, ValueKind::kind, ValueRead::read, Setting::after, range, line},
    static const std::array<SettingRow, kSettingsInTable> table {{ZARN_SETTINGS(ZARN_SETTING_ROW)}};
#undef ZARN_SETTING_ROW
    return table;
}

RangeVerdict checkRange(const ValueRange &range, const std::vector<double> &values, const std::vector<double> &steps)
{
    RangeVerdict verdict {true, std::vector<bool>(values.size(), false)};
    const auto flag = [&verdict](size_t k) {
        verdict.outside[k] = true;
        verdict.holds = false;
    };
    for (size_t k = 0; k < values.size(); ++k) {
        const double value = values[k];
        switch (range.rule) {
        case ValueRange::Rule::any:
            break;
        case ValueRange::Rule::steps:
            // Equal neighbours fail too: 2, 4, 4 flags the third number. The bounds are then
            // checked as well.
            if (k > 0 && value <= values[k - 1])
                flag(k);
            [[fallthrough]];
        case ValueRange::Rule::bounds:
            if (value < range.least || value > range.most)
                flag(k);
            break;
        case ValueRange::Rule::oneOfSteps:
            // With no steps to compare against, every value passes; otherwise the match is exact.
            if (!steps.empty() && std::find(steps.begin(), steps.end(), value) == steps.end())
                flag(k);
            break;
        }
    }
    const auto count = static_cast<int>(values.size());
    // An empty list below the fewest fails with no flags set, so callers must look at holds too.
    if (range.rule == ValueRange::Rule::steps && (count < range.fewest || count > range.mostCount)) {
        verdict.holds = false;
        verdict.outside.assign(values.size(), true);
    }
    return verdict;
}

QByteArray settingLine(Setting s, const QStringList &parts)
{
    const char *lineTemplate = settingRow(s).lineTemplate;
    QByteArray line;
    for (const char *at = lineTemplate; at && *at; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
            // A missing part becomes empty text. Parts 3 and 5 turn "%1.%2" into "3.5".
            line += parts.value(at[1] - '1').toUtf8();
            ++at;
        } else {
            line += *at;
        }
    }
    return line;
}

std::optional<Setting> settingNamed(const QString &name)
{
    for (const SettingRow &row : settingTable())
        if (name == QLatin1String(row.key))
            return row.setting;
    return std::nullopt;
}

QByteArray keyText(Setting s)
{
    return '"' + QByteArray(settingRow(s).key) + '"';
}

QByteArray lineKeyText(Setting s)
{
    // For battleChat this gives "enable", for trackUI its own quoted key.
    const SearchRule rule = settingRow(s).rule;
    return rule == SearchRule::Section || rule == SearchRule::DebugButton ? kEnableKeyText : keyText(s);
}

} // namespace zarn

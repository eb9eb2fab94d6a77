#include "document/SettingTable.h"

namespace zarn {

const std::array<SettingRow, kSettingsInTable> &settingTable()
{
#define ZARN_SETTING_ROW(name, rule, start) SettingRow {Setting::name, #name, SearchRule::rule, Setting::start},
    static const std::array<SettingRow, kSettingsInTable> table {{ZARN_SETTINGS(ZARN_SETTING_ROW)}};
#undef ZARN_SETTING_ROW
    return table;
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
    const SearchRule rule = settingRow(s).rule;
    return rule == SearchRule::Section || rule == SearchRule::DebugButton ? kEnableKeyText : keyText(s);
}

} // namespace zarn

#include "document/SettingTable.h"

namespace zarn {

const std::array<SettingRow, kSettingsInTable> &settingTable()
{
#define ZARN_SETTING_ROW(name, rule, start, kind, read, line)                                                          \
    SettingRow {Setting::name, #name, SearchRule::rule, Setting::start, ValueKind::kind, ValueRead::read, line},
    static const std::array<SettingRow, kSettingsInTable> table {{ZARN_SETTINGS(ZARN_SETTING_ROW)}};
#undef ZARN_SETTING_ROW
    return table;
}

QByteArray settingLine(Setting s, const QStringList &parts)
{
    const char *lineTemplate = settingRow(s).lineTemplate;
    QByteArray line;
    for (const char *at = lineTemplate; at && *at; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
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
    const SearchRule rule = settingRow(s).rule;
    return rule == SearchRule::Section || rule == SearchRule::DebugButton ? kEnableKeyText : keyText(s);
}

} // namespace zarn

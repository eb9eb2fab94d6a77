#include "settings/SettingControls.h"

#include <algorithm>
#include <array>

namespace zarn {

namespace {

std::vector<SettingControl> gatherSettingControls()
{
    std::vector<SettingControl> rows;
    for (const ControlEntry &entry : controlTable())
        if (entry.setting)
            rows.push_back({entry.id, *entry.setting, entry.part, entry.step, entry.master});
    std::stable_sort(rows.begin(), rows.end(), [](const SettingControl &a, const SettingControl &b) {
        return settingIndex(a.setting) < settingIndex(b.setting);
    });
    return rows;
}

} // namespace

const std::vector<SettingControl> &settingControls()
{
    static const std::vector<SettingControl> rows = gatherSettingControls();
    return rows;
}

const SettingControl *settingControlOf(ControlId control)
{
    static const std::array<const SettingControl *, kControlCount> index = [] {
        std::array<const SettingControl *, kControlCount> byControl {};
        for (const SettingControl &row : settingControls())
            byControl[static_cast<size_t>(row.control)] = &row;
        return byControl;
    }();
    return index[static_cast<size_t>(control)];
}

std::vector<ControlId> controlsOfSetting(Setting setting)
{
    std::vector<ControlId> found;
    for (const SettingControl &row : settingControls())
        if (row.setting == setting)
            found.push_back(row.control);
    return found;
}

std::vector<ControlId> captionSourcesOf(Setting setting)
{
    std::vector<ControlId> naming;
    for (const ControlEntry &entry : controlTable())
        if (std::find(entry.names.begin(), entry.names.end(), setting) != entry.names.end())
            naming.push_back(entry.id);
    return naming.empty() ? controlsOfSetting(setting) : naming;
}

const std::vector<std::pair<ControlId, std::vector<ControlId>>> &masterSwitches()
{
    static const std::vector<std::pair<ControlId, std::vector<ControlId>>> masters = [] {
        std::vector<std::pair<ControlId, std::vector<ControlId>>> list;
        for (const SettingControl &row : settingControls()) {
            if (!row.master)
                continue;
            auto it = std::find_if(list.begin(), list.end(), [&row](const auto &m) { return m.first == *row.master; });
            if (it == list.end())
                it = list.insert(list.end(), {*row.master, {}});
            it->second.push_back(row.control);
        }
        // By the master's own place in the setting table.
        std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
            return settingIndex(*controlEntry(a.first).setting) < settingIndex(*controlEntry(b.first).setting);
        });
        return list;
    }();
    return masters;
}

} // namespace zarn

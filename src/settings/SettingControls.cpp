/*
 * Derives from the control table which controls edit, caption or enable a setting.
 * settingControls() filters and sorts the rows once, on its first call; controlsOfSetting() and
 * masterSwitches() work from that list, while captionSourcesOf() first searches the whole table,
 * since a row can name a setting without editing it. The list keeps pointers into the table, so
 * the entries must not move afterwards.
 */
#include "settings/SettingControls.h"

#include <algorithm>

namespace zarn {

const std::vector<const ControlEntry *> &settingControls()
{
    static const std::vector<const ControlEntry *> rows = [] {
        std::vector<const ControlEntry *> editing;
        for (const ControlEntry &entry : controlTable())
            if (entry.setting)
                editing.push_back(&entry);
        // Only settings are compared, so the sort must be stable: a setting's controls keep their
        // table order, and the order of their parts rests on it.
        std::stable_sort(editing.begin(), editing.end(), [](const ControlEntry *a, const ControlEntry *b) {
            return settingIndex(*a->setting) < settingIndex(*b->setting);
        });
        return editing;
    }();
    return rows;
}

std::vector<ControlId> controlsOfSetting(Setting setting)
{
    std::vector<ControlId> found;
    for (const ControlEntry *entry : settingControls())
        if (*entry->setting == setting)
            found.push_back(entry->id);
    return found;
}

std::vector<ControlId> captionSourcesOf(Setting setting)
{
    std::vector<ControlId> naming;
    for (const ControlEntry &entry : controlTable())
        if (std::find(entry.names.begin(), entry.names.end(), setting) != entry.names.end())
            naming.push_back(entry.id);
    // When no row names the setting, its own controls stand in.
    return naming.empty() ? controlsOfSetting(setting) : naming;
}

const std::vector<std::pair<ControlId, std::vector<ControlId>>> &masterSwitches()
{
    static const std::vector<std::pair<ControlId, std::vector<ControlId>>> masters = [] {
        std::vector<std::pair<ControlId, std::vector<ControlId>>> list;
        for (const ControlEntry *entry : settingControls()) {
            if (!entry->master)
                continue;
            const ControlId master = *entry->master;
            auto it = std::find_if(list.begin(), list.end(), [master](const auto &m) { return m.first == master; });
            if (it == list.end())
                it = list.insert(list.end(), {master, {}});
            it->second.push_back(entry->id);
        }
        // By the master's own place in the setting table.
        std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
            // Groups arise in the order of the controls they enable, hence this second sort; a
            // master must itself edit a setting, which is the key here.
            return settingIndex(*controlEntry(a.first).setting) < settingIndex(*controlEntry(b.first).setting);
        });
        return list;
    }();
    return masters;
}

} // namespace zarn

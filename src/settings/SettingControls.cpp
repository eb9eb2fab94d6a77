/*
 * Builds one static table on first use that ties each editing control to its setting, to the part
 * of the value it edits and to an optional master switch, and answers every lookup from it. Lookup
 * by control goes through an array of pointers into the table, which stays valid because the table
 * does not change once built. Lookup by setting and the grouping by master scan the rows in order,
 * so the order in which rows are added reaches the callers.
 */
#include "settings/SettingControls.h"

#include "settings/ControlTable.h"

#include <algorithm>
#include <array>

namespace zarn {

namespace {

using C = ControlId;
using S = Setting;
using P = ValuePart;

// Rows of one setting must be added in the order of their parts, because controlsOfSetting returns
// them as they stand here and does not sort.
std::vector<SettingControl> buildSettingControls()
{
    std::vector<SettingControl> rows;
    // Without a master argument the row gets none, and its step stays 0. The zoom steps need a
    // step number, so they are pushed directly instead.
    auto add = [&rows](C control, S setting, P part = P::Whole, std::optional<C> master = std::nullopt) {
        rows.push_back({control, setting, part, 0, master});
    };
    // The switches, in the order of the setting table.
    for (const SettingRow &row : settingTable())
        if (row.kind == ValueKind::Switch)
            add(switchCheckBox(row.setting)->id, row.setting);

    add(C::playersPanelState, S::playersPanelState, P::Whole, C::battleGui);
    add(C::arcadeScroll, S::arcadeScroll, P::Whole, C::scrollSensitivity);
    // Steps count from 1 here, while SettingsForm::zoomStepEdit takes a slot from 0: slot 0 is the
    // control of step 1.
    for (int n = 1; n <= kZoomSteps; ++n)
        rows.push_back({zoomStepControl(n), S::zoomXSteps, P::Step, n, C::zoomX});
    add(C::arcadeDistanceMin, S::arcadeDistance, P::First, C::zoomDistance);
    add(C::arcadeDistanceMax, S::arcadeDistance, P::Second, C::zoomDistance);
    add(C::artilleryDistanceMin, S::artilleryDistance, P::First, C::zoomDistance);
    add(C::artilleryDistanceMax, S::artilleryDistance, P::Second, C::zoomDistance);
    add(C::daysToBeSaved, S::daysToBeSaved);
    add(C::hourOffset, S::hourOffset);
    add(C::arcadeX, S::arcade, P::First);
    add(C::arcadeY, S::arcade, P::Second);
    add(C::sniperX, S::sniper, P::First);
    add(C::sniperY, S::sniper, P::Second);
    add(C::sixthSenseDurationSeconds, S::sixthSenseDuration, P::Seconds);
    add(C::sixthSenseDurationTenths, S::sixthSenseDuration, P::Tenths);
    add(C::heightOffset, S::heightOffset);
    add(C::defaultZoomValue, S::defaultZoomValue);
    add(C::equipKey, S::equipKey);
    return rows;
}

} // namespace

const std::vector<SettingControl> &settingControls()
{
    static const std::vector<SettingControl> rows = buildSettingControls();
    return rows;
}

const SettingControl *settingControlOf(ControlId control)
{
    static const std::array<const SettingControl *, kControlCount> index = [] {
        // Starts with null pointers, so a control without a row answers null. A control listed in
        // two rows would keep only the later one.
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
    switch (setting) {
    case S::playersPanelState:
        return {C::playersPanelStateLabel};
    case S::zoomXSteps:
        return {C::zoomX};
    case S::arcadeScroll:
        return {C::arcadeScroll};
    case S::arcadeDistance:
        return {C::zoomDistance, C::arcadeDistanceLabel};
    case S::artilleryDistance:
        return {C::zoomDistance, C::artilleryDistanceLabel};
    case S::sixthSenseDuration:
        return {C::sixthSenseSecondsLabel};
    case S::heightOffset:
        return {C::heightOffsetLabel};
    case S::defaultZoomValue:
        return {C::defaultZoom};
    case S::equipKey:
        return {C::equipKeyLabel};
    case S::arcade:
        return {C::armorPositionLabel, C::armorArcadeLabel};
    case S::sniper:
        return {C::armorPositionLabel, C::armorSniperLabel};
    case S::daysToBeSaved:
        return {C::daysToBeSavedLabel};
    case S::hourOffset:
        return {C::hourOffsetLabel};
    // Switches end up here and are named by their own check box. A new value setting without a
    // case above would be named by its edit controls instead of a label.
    default:
        return controlsOfSetting(setting);
    }
}

const std::vector<std::pair<ControlId, std::vector<ControlId>>> &masterSwitches()
{
    static const std::vector<std::pair<ControlId, std::vector<ControlId>>> masters = [] {
        std::vector<std::pair<ControlId, std::vector<ControlId>>> list;
        for (const SettingControl &row : settingControls()) {
            if (!row.master)
                continue;
            // Masters are listed in the order they first appear in the table, and later rows join
            // the entry already there: the four distance edits share the single entry of
            // zoomDistance.
            auto it = std::find_if(list.begin(), list.end(), [&row](const auto &m) { return m.first == *row.master; });
            if (it == list.end())
                it = list.insert(list.end(), {*row.master, {}});
            it->second.push_back(row.control);
        }
        return list;
    }();
    return masters;
}

} // namespace zarn

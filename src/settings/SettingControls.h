#pragma once

#include "document/SettingTable.h"
#include "settings/ControlTable.h"

#include <optional>
#include <vector>

namespace zarn {

// One control that edits a setting.
struct SettingControl {
    ControlId control;
    Setting setting;
    ValuePart part = ValuePart::Whole;
    int step = 0; // for ValuePart::Step: 1 to kZoomSteps
    // The master switch that enables the control; none when only its own line decides.
    std::optional<ControlId> master;
};

// Every control that edits a setting, with the setting, the part and the master switch, gathered
// from the rows of the control table: by setting in the order of the setting table, a setting's
// controls in the order of their parts (first before second, step 1 to 20, seconds before tenths).
// Which handlers a control runs, which controls a master enables, how the read fills them and how
// a profile's value reaches them all follow from this table.
const std::vector<SettingControl> &settingControls();

// The row of a control, or nothing for a control that edits no setting.
const SettingControl *settingControlOf(ControlId control);
// The controls of a setting, in the order of their parts.
std::vector<ControlId> controlsOfSetting(Setting setting);
// The controls whose captions name a setting in a message, joined by ": " (a control without a
// caption lends its hint): a switch's check box; for a value, the label or master switch beside
// its controls, and a second label where one caption alone would not tell two settings apart.
std::vector<ControlId> captionSourcesOf(Setting setting);
// The master switches, each with the controls it enables, in the order of the setting table.
const std::vector<std::pair<ControlId, std::vector<ControlId>>> &masterSwitches();

} // namespace zarn

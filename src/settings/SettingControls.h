#pragma once

#include "document/SettingTable.h"
#include "settings/ControlTable.h"

#include <optional>
#include <vector>

namespace zarn {

// Every control that edits a setting, as the rows of the control table give it: by setting in the
// order of the setting table, a setting's controls in the order of their parts (first before
// second, step 1 to 20, seconds before tenths). Which handlers a control runs, which controls a
// master enables, how the read fills them and how a profile's value reaches them all follow from
// these rows.
const std::vector<const ControlEntry *> &settingControls();

// The controls of a setting, in the order of their parts.
std::vector<ControlId> controlsOfSetting(Setting setting);
// The controls whose captions name a setting in a message, joined by ": " (a control without a
// caption lends its hint): a switch's check box; for a value, the label or master switch beside
// its controls, and a second label where one caption alone would not tell two settings apart.
std::vector<ControlId> captionSourcesOf(Setting setting);
// The master switches, each with the controls it enables, in the order of the setting table.
const std::vector<std::pair<ControlId, std::vector<ControlId>>> &masterSwitches();

} // namespace zarn

#pragma once

#include "document/SettingTable.h"
#include "settings/ControlEntry.h"
#include "settings/ControlIds.h"
#include "settings/Messages.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zarn {

const std::vector<ControlEntry> &controlTable();
const ControlEntry &controlEntry(ControlId id);
// The check box of a switch; null for a setting of another kind.
const ControlEntry *switchCheckBox(Setting setting);

} // namespace zarn

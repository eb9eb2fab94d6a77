#pragma once

#include "document/KeyOccurrences.h"
#include "document/SettingLocations.h"

#include <QHash>
#include <array>
#include <optional>
#include <vector>

namespace zarn {

// Runs the searches of the setting table in its order. `previous` holds the values the index
// variables had before this read.
SettingLocations locateSettings(const KeyOccurrences &occurrences, const SettingLocations &previous);

} // namespace zarn

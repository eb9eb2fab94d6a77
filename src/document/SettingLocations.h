#pragma once

#include "document/SettingTable.h"

#include <array>

namespace zarn {

// The line-index variables after a read. `lines` keeps the values the searches have always given
// (0, or the previous read's index where a search finds nothing); `located` says whether the setting's own line was
// found. A setting that is not located, or whose line is also claimed by another setting, counts as
// missing: nothing reads or writes a line on its behalf.
struct SettingLocations {
    std::array<int, kSettingsInTable> lines {};
    std::array<bool, kSettingsInTable> located {};

    int line(Setting s) const { return lines[static_cast<size_t>(s)]; }
    bool isLocated(Setting s) const { return located[static_cast<size_t>(s)]; }
};

} // namespace zarn

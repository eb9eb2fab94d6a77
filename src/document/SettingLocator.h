#pragma once

#include "document/LineDocument.h"
#include "document/SettingTable.h"

#include <QHash>
#include <array>
#include <optional>
#include <vector>

namespace zarn {

// Where each key text of the setting table (and "enable") occurs in a document, built in one pass
// over the lines. Every search of the setting table is then a lookup in these sorted lists, so
// locating all settings takes time linear in the size of the document, whatever it holds.
class KeyOccurrences {
public:
    explicit KeyOccurrences(const LineDocument &document);

    // Lines that contain the key text of the setting, in ascending order.
    const std::vector<int> &linesWith(Setting s) const { return settingLines_[static_cast<size_t>(s)]; }
    const std::vector<int> &linesWithEnable() const { return enableLines_; }

    // The last line that holds the key text; nothing when no line does.
    std::optional<int> FindKeyLine(Setting s) const;
    // The first line holding "enable" at or after the last line that holds the key text; nothing
    // when the key occurs nowhere or no "enable" follows its last occurrence.
    std::optional<int> FindSectionLine(Setting s) const;
    // The last line in [first, last] holding the key text.
    std::optional<int> lastLineWithin(Setting s, int first, int last) const;
    std::optional<int> lastEnableWithin(int first, int last) const;

private:
    std::array<std::vector<int>, kSettingsInTable> settingLines_;
    std::vector<int> enableLines_;
};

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

// Runs the searches of the setting table in its order. `previous` holds the values the index
// variables had before this read.
SettingLocations locateSettings(const KeyOccurrences &occurrences, const SettingLocations &previous);

} // namespace zarn

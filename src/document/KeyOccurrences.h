#pragma once

#include "document/LineDocument.h"
#include "document/SettingTable.h"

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

} // namespace zarn

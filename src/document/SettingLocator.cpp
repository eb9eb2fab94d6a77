#include "document/SettingLocator.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zarn {

SettingLocations locateSettings(const KeyOccurrences &occurrences, const SettingLocations &previous)
{
    SettingLocations result;
    constexpr int kEndOfDocument = std::numeric_limits<int>::max();
    for (const SettingRow &row : settingTable()) {
        const auto i = static_cast<size_t>(row.setting);
        std::optional<int> found;
        int fallback = 0; // what the variable holds when the search finds nothing
        switch (row.rule) {
        case SearchRule::Section:
            found = occurrences.FindSectionLine(row.setting);
            break;
        case SearchRule::Key:
            found = occurrences.FindKeyLine(row.setting);
            break;
        case SearchRule::Whole:
            found = occurrences.FindKeyLine(row.setting);
            fallback = previous.lines[i];
            break;
        case SearchRule::AfterStart:
        case SearchRule::AfterArmor: {
            fallback = previous.lines[i];
            // A range that starts from a missing setting's line is no range at all.
            if (!result.isLocated(row.start))
                break;
            const int first = result.line(row.start);
            const int last = row.rule == SearchRule::AfterArmor ? first + 20 : kEndOfDocument;
            found = occurrences.lastLineWithin(row.setting, first, last);
            break;
        }
        case SearchRule::DebugButton: {
            const auto keyLine = occurrences.FindKeyLine(row.setting);
            if (keyLine)
                found = occurrences.lastEnableWithin(*keyLine, *keyLine + 5);
            break;
        }
        }
        result.lines[i] = found.value_or(fallback);
        result.located[i] = found.has_value();
    }

    // A line claimed by two settings belongs to neither: editing one would change the other.
    std::vector<std::pair<int, int>> claimed; // (line, setting)
    claimed.reserve(kSettingsInTable);
    for (int i = 0; i < kSettingsInTable; ++i)
        if (result.located[static_cast<size_t>(i)])
            claimed.emplace_back(result.lines[static_cast<size_t>(i)], i);
    std::sort(claimed.begin(), claimed.end());
    for (size_t k = 1; k < claimed.size(); ++k) {
        if (claimed[k].first == claimed[k - 1].first) {
            result.located[static_cast<size_t>(claimed[k].second)] = false;
            result.located[static_cast<size_t>(claimed[k - 1].second)] = false;
        }
    }
    // Settings searched from a start line that lost its claim lose theirs too.
    for (const SettingRow &row : settingTable()) {
        const bool fromStart = row.rule == SearchRule::AfterStart || row.rule == SearchRule::AfterArmor;
        if (fromStart && !result.isLocated(row.start))
            result.located[static_cast<size_t>(row.setting)] = false;
    }
    return result;
}

} // namespace zarn

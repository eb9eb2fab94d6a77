#include "document/SettingLocator.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zarn {

namespace {

// The longest key text, quotes included; longer quoted runs cannot be a key.
constexpr qsizetype kLongestKeyText = 24;

std::optional<int> lastIn(const std::vector<int> &sorted, int first, int last)
{
    if (first > last)
        return std::nullopt;
    auto it = std::upper_bound(sorted.begin(), sorted.end(), last);
    if (it == sorted.begin())
        return std::nullopt;
    --it;
    return *it >= first ? std::optional<int>(*it) : std::nullopt;
}

} // namespace

KeyOccurrences::KeyOccurrences(const LineDocument &document)
{
    // Each key text is a quote, letters without quotes, and a quote. Any occurrence of one in a line
    // therefore starts at some quote and ends at the next quote after it, so checking the run from
    // every quote to the next finds all occurrences in one scan of the line.
    static const QHash<QByteArray, int> keyIds = [] {
        QHash<QByteArray, int> ids;
        for (const SettingRow &row : settingTable())
            ids.insert(keyText(row.setting), static_cast<int>(row.setting));
        ids.insert(kEnableKeyText, kSettingsInTable);
        return ids;
    }();

    for (int index = 0; index < document.lineCount(); ++index) {
        const QByteArrayView text = document.lineView(index);
        const char *data = text.data();
        const qsizetype size = text.size();
        const char *quote = static_cast<const char *>(memchr(data, '"', static_cast<size_t>(size)));
        while (quote) {
            const char *end = data + size;
            const char *next = static_cast<const char *>(memchr(quote + 1, '"', static_cast<size_t>(end - quote - 1)));
            if (!next)
                break;
            const qsizetype length = next - quote + 1;
            if (length <= kLongestKeyText) {
                const auto it = keyIds.constFind(QByteArray::fromRawData(quote, length));
                if (it != keyIds.constEnd()) {
                    std::vector<int> &target
                        = *it == kSettingsInTable ? enableLines_ : settingLines_[static_cast<size_t>(*it)];
                    if (target.empty() || target.back() != index)
                        target.push_back(index);
                }
            }
            quote = next;
        }
    }
}

std::optional<int> KeyOccurrences::FindKeyLine(Setting s) const
{
    const auto &found = linesWith(s);
    return found.empty() ? std::nullopt : std::optional<int>(found.back());
}

std::optional<int> KeyOccurrences::FindSectionLine(Setting s) const
{
    const auto sectionLine = FindKeyLine(s);
    if (!sectionLine)
        return std::nullopt;
    const auto it = std::lower_bound(enableLines_.begin(), enableLines_.end(), *sectionLine);
    return it == enableLines_.end() ? std::nullopt : std::optional<int>(*it);
}

std::optional<int> KeyOccurrences::lastLineWithin(Setting s, int first, int last) const
{
    return lastIn(linesWith(s), first, last);
}

std::optional<int> KeyOccurrences::lastEnableWithin(int first, int last) const
{
    return lastIn(enableLines_, first, last);
}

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

#include "document/KeyOccurrences.h"

#include <QHash>

#include <algorithm>
#include <cstring>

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

} // namespace zarn

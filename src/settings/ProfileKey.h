#pragma once

#include "document/SettingTable.h"

#include <compare>
#include <optional>

namespace zarn::profile {

// What a profile value belongs to: a setting of mod_zarn.json, or the statistics skin that
// skinLoader.json names. A profile's names become keys as it is read and names again only as it
// is written, so the logic between never compares names.
class ProfileKey {
public:
    constexpr ProfileKey(Setting setting) // every setting is a key
        : index_(static_cast<int>(setting))
    {
    }
    static constexpr ProfileKey skin() { return ProfileKey(kSettingsInTable); }

    constexpr bool isSkin() const { return index_ == kSettingsInTable; }
    // The setting; none for the skin.
    constexpr std::optional<Setting> setting() const
    {
        return isSkin() ? std::nullopt : std::optional<Setting>(static_cast<Setting>(index_));
    }

    // Keys compare in the order a profile lists and applies them: the setting table's, the skin last.
    friend constexpr auto operator<=>(const ProfileKey &, const ProfileKey &) = default;

private:
    explicit constexpr ProfileKey(int index)
        : index_(index)
    {
    }
    int index_; // the setting's place in the table; one past the last for the skin
};

} // namespace zarn::profile

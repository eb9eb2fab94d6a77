#pragma once

#include "document/Errors.h"
#include "document/SettingTable.h"
#include "settings/Profile.h"
#include "settings/ProfileKey.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <array>
#include <compare>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace zarn::profile {

// A settings profile: the player's settings outside mod_zarn.json, as a small UTF-8 JSON file
//   {"format": "zarn-settings-profile", "formatVersion": 1, "settings": {"battleChat": true, ...}}
// keyed by the names of the setting table, plus "skin" for the statistics skin.
inline const QString kFormatName = QStringLiteral("zarn-settings-profile");
inline constexpr int kFormatVersion = 1;
inline const QString kSkinName = QStringLiteral("skin");
// A profile is a few kilobytes; anything much larger is not one and is refused unread.
inline constexpr qint64 kMaxProfileBytes = 1024 * 1024;

// A profile that cannot be read at all: not JSON, not a profile, a newer format, too large.
class ProfileError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

inline constexpr int kProfileKeyCount = kSettingsInTable + 1;

// Every key, in the order a profile lists and applies them.
const std::array<ProfileKey, kProfileKeyCount> &profileKeys();
// A key as a profile and the command line spell it: the setting's key, or "skin".
QString nameOf(ProfileKey key);
// The key a name from outside stands for: the one place where names are looked up.
std::optional<ProfileKey> keyNamed(const QString &name);

// A name a profile holds that is neither a setting nor "skin", as the profile spells it: it may
// hold anything, so it is shown only through printableName.
struct UnknownName {
    QString spelling;
    friend bool operator==(const UnknownName &, const UnknownName &) = default;
};
// What a profile names: one of the keys, or a name that is none.
using ProfileName = std::variant<ProfileKey, UnknownName>;
// The name as the profile spells it: a key's name, or the unknown name as it stands.
QString spellingOf(const ProfileName &name);

Profile parseProfile(const QByteArray &bytes); // throws ProfileError
QByteArray serializeProfile(const Profile &profile); // UTF-8 JSON, LF line ends

// The file's profile; throws FileError when it cannot be read, ProfileError as parseProfile.
Profile readProfileFile(const QString &path);
// Writes atomically, with CR LF line ends; throws FileError.
void writeProfileFile(const Profile &profile, const QString &path);

// A value as one short line of JSON: true, 3, 1.5, "medium2", [2,100]; "null" for none.
QString compactValue(const QJsonValue &value);
// A name from a profile as it may be shown on one line: control characters replaced, cut short.
QString printableName(const QString &name);
QString printableName(const ProfileName &name);

} // namespace zarn::profile

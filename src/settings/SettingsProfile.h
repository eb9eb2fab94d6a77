#pragma once

#include "document/Errors.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <utility>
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

struct Profile {
    // Known names with their values as the profile holds them, in the order of the setting table
    // with "skin" last. The values are checked only when they are applied.
    std::vector<std::pair<QString, QJsonValue>> values;
    // Names the profile holds that are neither a setting nor "skin", in the order of the names.
    QStringList unknownNames;

    const QJsonValue *find(const QString &name) const;
};

// Every name a profile may hold, in the order a profile lists and applies them.
const QStringList &profileNames();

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

} // namespace zarn::profile

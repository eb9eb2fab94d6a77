#pragma once

#include "settings/ProfileKey.h"

#include <QJsonValue>
#include <QStringList>
#include <utility>
#include <vector>

namespace zarn::profile {

// The values a settings profile holds.
struct Profile {
    // The keys with their values as the profile holds them, in the order of profileKeys. The
    // values are checked only when they are applied.
    std::vector<std::pair<ProfileKey, QJsonValue>> values;
    // Names the profile holds that are neither a setting nor "skin", in the order of the names.
    QStringList unknownNames;

    const QJsonValue *find(ProfileKey key) const;
};

} // namespace zarn::profile

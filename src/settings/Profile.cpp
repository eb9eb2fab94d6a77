/*
 * Looks up a profile's value by scanning its pairs.
 */
#include "settings/Profile.h"

namespace zarn::profile {

// The pointer aims into values, so growing that vector may invalidate it.
const QJsonValue *Profile::find(ProfileKey key) const
{
    for (const auto &[known, value] : values)
        if (known == key)
            return &value;
    return nullptr;
}

} // namespace zarn::profile

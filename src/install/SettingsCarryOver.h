#pragma once

#include "settings/PlatformServices.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zarn {

// The configuration file as it stood before an install, so that the player's settings can follow
// into the new version once the install has replaced it.
struct PreviousConfig {
    QString path; // mod_zarn.json
    std::optional<QByteArray> content; // nothing when there was no file to read
};

PreviousConfig rememberConfig(const QString &configPath);

// After an install: when it replaced a configuration (keeping it as "<name>.bak") whose values
// differ from the new file's, asks the player whether to carry the previous settings into the new
// version. Yes applies the backup's values to the new file as a profile, saves it and says in one
// message how many were carried and which could not be. No, or nothing to carry, changes nothing.
void offerSettingsCarryOver(PlatformServices &services, const PreviousConfig &previous);

} // namespace zarn

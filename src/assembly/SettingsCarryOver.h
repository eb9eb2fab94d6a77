#pragma once

#include "settings/SettingsForm.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zarn {

struct ModFilePaths {
    QString config; // mod_zarn.json
    QString skinLoader; // skinLoader.json
};

// The two files of the player's settings as they stood before an install, so that the settings
// can follow into the new version once the install has replaced them.
struct PreviousFiles {
    ModFilePaths paths;
    std::optional<QByteArray> config; // nothing when there was no file to read
    std::optional<QByteArray> skinLoader;
};

PreviousFiles rememberFiles(const ModFilePaths &paths);

// After an install: when it replaced mod_zarn.json or skinLoader.json (keeping each as
// "<name>.bak") and the previous values differ from the new files', asks the player whether to
// carry the previous settings, the skin included, into the new version. Yes applies them to the new
// files as a profile through a form of their own that reads the same game folder, saves what
// changed and says in one message how many were carried and which could not be. No, or nothing to
// carry, changes nothing. The window's form lends its game folder, client version and services.
void offerSettingsCarryOver(SettingsForm &window, const PreviousFiles &previous);

} // namespace zarn

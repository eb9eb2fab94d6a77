#pragma once

#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// What came of the offer to carry the settings over.
struct CarryOver {
    enum class Result { nothingToCarry, declined, carried, notSaved } result = Result::nothingToCarry;
    profile::Outcome outcome; // for carried: what changed and what could not be carried
    QStringList backups; // for notSaved: the ".bak" files that still hold the previous settings
};

// After an install: when it replaced mod_zarn.json or skinLoader.json (keeping each as
// "<name>.bak") and the previous values differ from the new files', asks the player whether to
// carry the previous settings, the skin included, into the new version; the question lists what
// would change. Yes applies them to the new files as a profile through a form of their own that
// reads the same game folder, and saves what changed. No, or nothing to carry, changes nothing. The
// window's form lends its game folder, client version and services. The save holds the game
// folder's write lock. The install's closing message tells the player the result; an error while
// saving is shown at once.
CarryOver offerSettingsCarryOver(SettingsForm &window, const PreviousFiles &previous);

} // namespace zarn

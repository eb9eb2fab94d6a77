#pragma once

#include "install/ModPackInstall.h"
#include "settings/InstallFeature.h"
#include "settings/SettingsForm.h"

#include <QByteArray>
#include <optional>

namespace zarn {

// "Установить Zarn": unpacks the mod pack the program carries and merges it into the game folder.
// The work runs behind the platform's progress display; the messages follow once it is done. Edits
// not yet saved are settled first, and a document read before the install is read again after it,
// so that the window never holds a file the install has replaced.
class ModPackInstaller final : public InstallFeature {
public:
    explicit ModPackInstaller(SettingsForm &form);
    bool installClicked() override;
    QString missingModAdvice(const GameFolder &gameFolder, const QString &clientVersion) const override;

    // Where and how the installer works; tests change the temporary folder and inject faults.
    InstallOptions &options() { return options_; }
    // Installs this pack instead of the embedded one.
    void setPack(const ModPack &pack) { pack_ = pack; }
    // Whether the read running now is the install's own, after an install into a folder that showed
    // no sign of the game: the player read nothing there, so the window does not remember it.
    bool isReadingUnsureFolder() const { return readingUnsureFolder_; }
    // The pack the button installs, and its archive.
    ModPack pack() const;
    QByteArray archive() const { return pack().archive; }

private:
    SettingsForm &form_;
    InstallOptions options_;
    std::optional<ModPack> pack_;
    bool readingUnsureFolder_ = false;
};

} // namespace zarn

#pragma once

#include "install/ModPackInstall.h"
#include "settings/Features.h"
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
    void installClicked() override;

    // Where and how the installer works; tests change the temporary folder and inject faults.
    InstallOptions &options() { return options_; }
    // Installs these archive bytes instead of the embedded pack.
    void setArchive(const QByteArray &archive) { archive_ = archive; }
    // The archive the button installs.
    QByteArray archive() const;

private:
    SettingsForm &form_;
    InstallOptions options_;
    std::optional<QByteArray> archive_;
};

} // namespace zarn

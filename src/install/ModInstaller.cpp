/*
 * Runs the install button: gathers the folder text, the caption and the archive on the calling
 * thread, installs under the progress display, then reports. A missing target folder also ends in
 * the copy-failed message, since copied stays false.
 */
#include "install/ModInstaller.h"

#include "document/Errors.h"
#include "document/GamePaths.h"
#include "install/ModPack.h"
#include "install/SettingsCarryOver.h"

namespace zarn {

ModInstaller::ModInstaller(SettingsForm &form)
    : form_(form)
{
    form_.setInstallFeature(this);
}

void ModInstaller::Button3Click()
{
    // Read on this thread: the work below runs on another one and touches no control.
    const QString gameFolder = form_.control(QStringLiteral("edSelected")).text();
    const QString label = form_.control(QStringLiteral("Button3")).entry().caption;
    const QByteArray archive = archive_ ? *archive_ : embeddedModPack();
    if (archive.isEmpty())
        throw ProgramError(QStringLiteral("The mod pack is missing from the program"));

    // Found before the install, so that the configuration is remembered and later compared under
    // one path.
    const QString configPath = form_.modFile(modfiles::kConfigTail);

    // Filled by the work through references, so runWithProgress must finish it before returning.
    InstallOutcome outcome;
    PreviousConfig previous;
    form_.services().runWithProgress(label, [&] {
        // Must come first: the merge replaces this file.
        previous = rememberConfig(configPath);
        outcome = installModPack(archive, gameFolder, options_);
    });

    form_.services().showMessage(outcome.copied ? texts::installDone : texts::installCopyFailed);
    if (!outcome.cleanedUp)
        form_.services().showMessage(texts::installCleanupFailed);
    if (outcome.copied)
        offerSettingsCarryOver(form_.services(), previous);
}

} // namespace zarn

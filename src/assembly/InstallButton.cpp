/*
 * Handles a click on the install button from start to end. Unsaved edits are settled first, then
 * everything the work needs is read from the form, and the work itself runs behind the progress
 * display. Its two results, the outcome and the previous file contents, come back through captured
 * locals and decide the messages, the carry-over offer and the final new read.
 */
#include "assembly/InstallButton.h"

#include "assembly/SettingsCarryOver.h"
#include "assembly/UnsavedEdits.h"
#include "document/Errors.h"
#include "document/GamePaths.h"
#include "install/ModPack.h"

namespace zarn {

InstallButton::InstallButton(SettingsForm &form)
    : form_(form)
{
    form_.setInstallFeature(this);
}

QByteArray InstallButton::archive() const
{
    // A pack that is set wins even when it holds no bytes: installClicked then throws instead of
    // falling back to the embedded one.
    return archive_ ? *archive_ : embeddedModPack();
}

void InstallButton::installClicked()
{
    const bool readBefore = form_.hasReadDocument();
    if (readBefore && !settleUnsavedEdits(form_))
        return;

    // Read on this thread: the work below runs on another one and touches no control.
    const QString gameFolder = form_.gameFolder();
    const QString label = form_.control(ControlId::installButton).entry().caption;
    const QByteArray archive = this->archive();
    if (archive.isEmpty())
        throw ProgramError(QStringLiteral("The mod pack is missing from the program"));

    const ModFilePaths paths {
        form_.modFile(modfiles::kConfigTail), form_.modFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName)};

    InstallOutcome outcome;
    PreviousFiles previous;
    form_.services().runWithProgress(label, [&] {
        // Must come before the install, which may replace both files; the carry-over later
        // compares these bytes with the new files and their backups.
        previous = rememberFiles(paths);
        outcome = installModPack(archive, gameFolder, options_);
    });

    if (!outcome.targetFound) {
        const QString folder = normalGameFolder(gameFolder);
        form_.services().showMessage(
            folder.isEmpty() ? texts::installFolderEmpty : texts::installFolderMissing.arg(folder),
            MessageKind::failure);
        return;
    }
    if (outcome.copied)
        form_.services().showMessage(texts::installDone, MessageKind::success);
    else
        form_.services().showMessage(
            texts::installCopyFailed + QLatin1Char(' ') + outcome.copyProblem.describe(), MessageKind::failure);
    // Told apart from the copy's result: a failed cleanup neither hides a finished install nor
    // stops the carry-over.
    if (!outcome.cleanedUp)
        form_.services().showMessage(texts::installCleanupFailed, MessageKind::failure);
    if (outcome.copied)
        offerSettingsCarryOver(form_, previous);

    // The window shows what is on disk now, carried settings included, as after a new read.
    if (readBefore) {
        form_.reset();
        form_.read();
    }
}

} // namespace zarn

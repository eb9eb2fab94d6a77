#include "assembly/ModPackInstaller.h"

#include "assembly/SettingsCarryOver.h"
#include "assembly/UnsavedEdits.h"
#include "document/Errors.h"
#include "document/GamePaths.h"
#include "finder/FolderChecks.h"
#include "install/ModPack.h"

namespace zarn {

ModPackInstaller::ModPackInstaller(SettingsForm &form)
    : form_(form)
{
    form_.setInstallFeature(this);
}

QByteArray ModPackInstaller::archive() const
{
    return archive_ ? *archive_ : embeddedModPack();
}

void ModPackInstaller::installClicked()
{
    // Read on this thread: the work below runs on another one and touches no control.
    const QString gameFolder = form_.gameFolder();

    // A folder that shows no sign of the game is most likely a slip (the desktop, the folder above
    // the game's): nothing is made there unless the player says so.
    if (const QString target = installTarget(gameFolder); !target.isEmpty() && !holdsResModsFolder(target)) {
        const QString question = texts::installWithoutGameQuestion.arg(normalGameFolder(gameFolder));
        if (form_.services().ask(question, Choices::yesNoDefaultNo) != Answer::yes)
            return;
    }

    // Whether the document in the window came from the folder the install is about to change.
    const bool readBefore = form_.hasReadDocument();
    const bool readFromTarget = readBefore && !form_.fieldNamesAnotherFolder();
    // A save the player asks for here is told of by the install's one closing message.
    if (readBefore && !settleUnsavedEdits(form_, SettingsForm::SaveBox::leftToCaller))
        return;
    const QString label = form_.control(ControlId::installButton).entry().caption;
    const QByteArray archive = this->archive();
    if (archive.isEmpty())
        throw ProgramError(texts::modPackMissing);

    const ModFilePaths paths {
        form_.modFile(modfiles::kConfigTail), form_.modFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName)};

    InstallOutcome outcome;
    PreviousFiles previous;
    form_.services().runWithProgress(label, [&] {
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
    // The carry-over question comes before the one message that closes the install.
    const CarryOver carried = outcome.copied ? offerSettingsCarryOver(form_, previous) : CarryOver {};

    // The window shows what is on disk now, carried settings included, as after a new read: after
    // every install that copied the pack, and after a failed one when it showed a file of the
    // folder the install went into.
    if (outcome.copied || readFromTarget) {
        form_.reset();
        form_.read();
    }

    QStringList closing;
    if (outcome.copied) {
        closing << texts::installDone;
        if (carried.result == CarryOver::Result::carried)
            closing << profile::resultMessage(carried.outcome, profile::Written::toFiles);
    } else {
        closing << texts::installCopyFailed + QLatin1Char(' ') + outcome.copyProblem.describe();
    }
    if (!outcome.cleanedUp)
        closing << texts::installCleanupFailed;
    const bool success = outcome.copied && outcome.cleanedUp && carried.result != CarryOver::Result::notSaved;
    form_.services().showMessage(
        closing.join(QLatin1Char('\n')), success ? MessageKind::success : MessageKind::failure);
}

} // namespace zarn

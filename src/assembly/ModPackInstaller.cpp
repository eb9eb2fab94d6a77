#include "assembly/ModPackInstaller.h"

#include "assembly/MissingModAdvice.h"
#include "assembly/SettingsCarryOver.h"
#include "assembly/UnsavedEdits.h"
#include "document/Errors.h"
#include "document/GamePaths.h"
#include "finder/FolderChecks.h"
#include "install/ModPack.h"

#include <QDir>

namespace zarn {

ModPackInstaller::ModPackInstaller(SettingsForm &form)
    : form_(form)
{
    form_.setInstallFeature(this);
}

namespace {

// A size as a player reads it: kilobytes below a megabyte, else megabytes to one decimal, each
// rounded up, so that the room named is never less than the room needed.
QString roomText(qint64 bytes)
{
    constexpr qint64 kKilobyte = 1024;
    constexpr qint64 kMegabyte = 1024 * 1024;
    if (bytes < kMegabyte)
        return texts::kilobytes.arg((bytes + kKilobyte - 1) / kKilobyte);
    const qint64 tenths = (bytes * 10 + kMegabyte - 1) / kMegabyte;
    return texts::megabytes.arg(
        QString::number(tenths / 10) + (tenths % 10 ? QLatin1Char(',') + QString::number(tenths % 10) : QString()));
}

} // namespace

QString ModPackInstaller::missingModAdvice(const GameFolder &gameFolder, const QString &clientVersion) const
{
    return zarn::missingModAdvice(gameFolder, clientVersion);
}

ModPack ModPackInstaller::pack() const
{
    return pack_ ? *pack_ : embeddedPack();
}

bool ModPackInstaller::installClicked()
{
    // Read on this thread: the work below runs on another one and touches no control.
    const GameFolder gameFolder = form_.gameFolder();

    // A folder that shows no sign of the game is most likely a slip (the desktop, the folder above
    // the game's): nothing is made there unless the player says so.
    bool unsureFolder = false;
    if (const QString target = installTarget(gameFolder); !target.isEmpty() && !holdsResModsFolder(target)) {
        const QString question = texts::installWithoutGameQuestion.arg(gameFolder.windowsForm());
        if (form_.services().ask(question, Choices::yesNoDefaultNo, QuestionKind::installWithoutGame) != Answer::yes)
            return false;
        unsureFolder = true;
    }

    // Whether the document in the window came from the folder the install is about to change.
    const bool readBefore = form_.hasReadDocument();
    const bool readFromTarget = readBefore && !form_.fieldNamesAnotherFolder();
    // A save the player asks for here is told of by the install's one closing message.
    if (readBefore && !settleUnsavedEdits(form_, SettingsForm::SaveBox::leftToCaller))
        return false;
    const QString label = form_.control(ControlId::installButton).entry().caption;
    const ModPack pack = this->pack();
    if (pack.archive.isEmpty() || pack.manifest.isEmpty())
        throw ProgramError(texts::modPackMissing);

    const ModFilePaths paths {form_.modFile(modfiles::kConfigTail), form_.modFile(modfiles::kSkinLoaderTail)};

    InstallOutcome outcome;
    PreviousFiles previous;
    form_.services().runWithProgress(label, [&] {
        previous = rememberFiles(paths);
        outcome = installModPack(pack, gameFolder, options_);
    });

    if (!outcome.targetFound) {
        const QString &folder = gameFolder.windowsForm();
        form_.services().showMessage(
            folder.isEmpty() ? texts::installFolderEmpty : texts::installFolderMissing.arg(folder),
            MessageKind::failure);
        return false;
    }
    // The carry-over question comes before the one message that closes the install.
    const CarryOver carried = outcome.copied ? offerSettingsCarryOver(form_, previous) : CarryOver {};

    // The window shows what is on disk now, carried settings included, as after a new read: after
    // every install that copied the pack, and after a failed one when it showed a file of the
    // folder the install went into.
    bool readAfter = true;
    if (outcome.copied || readFromTarget) {
        form_.reset();
        readingUnsureFolder_ = unsureFolder;
        readAfter = form_.read().complete;
        readingUnsureFolder_ = false;
    }

    QStringList closing;
    if (outcome.copied) {
        closing << texts::installDone;
        if (carried.result == CarryOver::Result::carried)
            closing << profile::resultMessage(carried.outcome, profile::Written::toFiles);
        if (carried.result == CarryOver::Result::notSaved) {
            QStringList backups;
            for (const QString &backup : carried.backups)
                backups << QString::fromUtf8("«%1»").arg(QDir::toNativeSeparators(backup));
            closing << texts::carryOverFailed.arg(backups.join(QString::fromUtf8(" и ")));
        }
    } else if (outcome.busy) {
        closing << texts::installBusy.arg(gameFolder.windowsForm());
    } else if (outcome.roomNeeded > 0) {
        closing << texts::installNoRoom.arg(roomText(outcome.roomNeeded), roomText(outcome.roomFree));
    } else {
        closing << texts::installCopyFailed + QLatin1Char(' ') + outcome.copyProblem.describe();
    }
    const bool success = outcome.copied && carried.result != CarryOver::Result::notSaved;
    form_.services().showMessage(
        closing.join(QLatin1Char('\n')), success ? MessageKind::success : MessageKind::failure);
    return success && readAfter;
}

} // namespace zarn

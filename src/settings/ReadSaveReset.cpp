// The read, save and reset buttons and the loads of the two line documents.
#include "document/GamePaths.h"
#include "document/SaveBackups.h"
#include "document/StagedFile.h"
#include "document/WriteLock.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zarn {

namespace {

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// Keeps the file beside itself before a save replaces it; a copy that cannot be made stops the save,
// so that no file of the player's is replaced without its copy.
void keepBackupOf(const QString &path)
{
    try {
        SaveBackups(path).keepBeforeSave();
    } catch (const FileError &error) {
        throw FileError(error.message() + QLatin1Char('\n') + texts::backupNotMade.arg(QDir::toNativeSeparators(path)));
    }
}

} // namespace

ReadResult SettingsForm::read()
{
    ReadResult result;
    // A read stopped by an error is no read to go on from, even where it had filled the form.
    if (!dispatch([&] { result = readDocument(); }))
        return {};
    return result;
}

SaveResult SettingsForm::save(SaveBox box)
{
    SaveResult result;
    if (!dispatch([&] { result = saveDocuments(box); }))
        return {SaveResult::Outcome::failed, false};
    return result;
}

void SettingsForm::reset()
{
    dispatch([this] { resetDocument(); });
}

ReadResult SettingsForm::readDocument()
{
    // The document of another folder is settled first (its edits saved there, or dropped), then put
    // away, so that nothing of it mixes with what this read finds.
    if (documentPlace_) {
        if (unsavedEditsGuard_ && !unsavedEditsGuard_->mayReplaceDocument())
            return {hasReadDocument(), false};
        if (documentPlace_) // a save the player asked for has reset the form already
            resetDocument();
    }
    // What was edited before this read is not there to go back to.
    clearHistory();
    skinAtRead_.clear();
    configDocument_.clear();
    configAsRead_.clear();
    unwritten_.clear();
    unreadLines_.clear();
    unread_.clear();
    unreadParts_.clear();
    edited_.clear();
    if (fileExists(modFile(modfiles::kExtendedModMarkerTail))) {
        services_.showMessage(texts::extendedModRefused, MessageKind::failure);
        return {};
    }
    // What a killed save left in the folders read is cleared away before they are read.
    removeStaleStagingFiles(documentFolders());
    const bool allValuesRead = loadConfigDocument(modFile(modfiles::kConfigTail));
    const bool skinsFound = !skinFeature_ || skinFeature_->loadSkins();
    skinAtRead_ = control(ControlId::skinLoader).selectedText();
    atRead_.reset();
    if (hasReadDocument())
        atRead_ = snapshot();
    return {hasReadDocument(), hasReadDocument() && allValuesRead && skinsFound};
}

bool SettingsForm::loadConfigDocument(const QString &path)
{
    if (!fileExists(path)) {
        // The file looked for, and what the folder holds instead, lead the player on.
        const QString advice
            = installFeature_ ? installFeature_->missingModAdvice(gameFolder(), clientVersion()) : QString();
        services_.showMessage(texts::modNotFoundMessage(QDir::toNativeSeparators(path), advice), MessageKind::failure);
        return false;
    }
    control(ControlId::readButton).setEnabled(false);
    documentPlace_ = DocumentPlace {
        gameFolder(), clientVersion(), path, modFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName)};
    FileFingerprint fingerprint;
    LineDocument read = readLineDocument(path, &fingerprint);
    configOnDisk_ = fingerprint;
    configAsRead_ = read;
    // The read button has emptied the document: taking the lines over spares touching each of them.
    if (configDocument_.isEmpty())
        configDocument_ = std::move(read);
    else
        for (int index = 0; index < read.lineCount(); ++index)
            configDocument_.appendLine(read.lineView(index));
    if (focusObserver)
        focusObserver(control(ControlId::focusSink));
    locateSettingLines();
    // A file that holds none of the settings leaves nothing to edit: the read says so and the form
    // stays as before it, rather than offering a save of nothing.
    if (std::none_of(locations_.located.begin(), locations_.located.end(), [](bool located) { return located; })) {
        bool blank = true;
        for (int index = 0; blank && index < configDocument_.lineCount(); ++index)
            blank = configDocument_.line(index).trimmed().isEmpty();
        occurrences_.reset();
        configDocument_.clear();
        configOnDisk_.reset();
        documentPlace_.reset();
        control(ControlId::readButton).setEnabled(true);
        services_.showMessage(
            (blank ? texts::configFileEmpty : texts::configWithoutSettings).arg(QDir::toNativeSeparators(path)),
            MessageKind::failure);
        return false;
    }
    loadControlValues();
    enableSettingsControls();
    // The first words after a read say where the rest of the window's work is.
    showHelp(texts::loadedHelp + QLatin1Char('\n') + texts::menuHelp);
    const bool allValuesRead = tellUnreadLines();
    if (documentReadObserver)
        documentReadObserver();
    return allValuesRead;
}

void SettingsForm::loadSkinLoaderDocument(const QString &path)
{
    skinLoaderDocument_.clear();
    skinLoaderAsRead_.clear();
    skinLoaderDocumentLoaded_ = false;
    skinLoaderOnDisk_.reset();
    if (!fileExists(path)) {
        // Told only when the settings were read: a read that found no settings has said so already.
        if (hasReadDocument())
            services_.showMessage(texts::skinLoaderMissing.arg(QDir::toNativeSeparators(path)), MessageKind::failure);
        return;
    }
    FileFingerprint fingerprint;
    skinLoaderDocument_ = readLineDocument(path, &fingerprint);
    skinLoaderAsRead_ = skinLoaderDocument_;
    skinLoaderOnDisk_ = fingerprint;
    skinLoaderDocumentLoaded_ = true;
}

void SettingsForm::locateSettingLines()
{
    occurrences_ = std::make_unique<KeyOccurrences>(configDocument_);
    locations_ = locateSettings(*occurrences_, locations_);
}

SaveResult SettingsForm::saveDocuments(SaveBox box)
{
    constexpr SaveResult failed {SaveResult::Outcome::failed, false};
    constexpr SaveResult declined {SaveResult::Outcome::declined, false};
    // The files of the folder the document came from, whatever the field names by now.
    const QString configPath = documentFile(modfiles::kConfigTail);
    const QString skinLoaderPath = documentFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName);
    if (!fileExists(configPath)) {
        services_.showMessage(
            texts::modNotFound + QLatin1Char('\n') + texts::configGoneAtSave.arg(QDir::toNativeSeparators(configPath)),
            MessageKind::failure);
        return failed;
    }
    // Only a document an edit changed is written: a save of switches leaves the skin loader file as
    // it is (a read-only skins folder then never fails it), a change of skin leaves mod_zarn.json.
    const bool configChanged = configDocument_ != configAsRead_;
    const bool skinLoaderChanged = skinLoaderDocumentLoaded_ && skinLoaderDocument_ != skinLoaderAsRead_;
    QStringList ownerChanged;
    // Asked before the lock is taken: another writer need not wait for the player's answer.
    if (configChanged && !mayWriteOutOfRange())
        return declined;
    if (configChanged || skinLoaderChanged) {
        // One writer at a time in the game folder, from the check of the files on disk to the last
        // rename: a second one waits, then sees this one's change in its check. Where the system
        // offers no lock at all, the save goes on with its check alone.
        const WriteLock lock((documentPlace_ ? documentPlace_->gameFolder : gameFolder()).local(), writeLockPatience);
        if (lock.state() == WriteLock::State::busy) {
            services_.showMessage(texts::writeLockBusy.arg(documentFolder().windowsForm()), MessageKind::failure);
            return failed;
        }
        removeStaleStagingFiles(documentFolders());
        // Both files are checked before either is written, so that a no leaves both as they are.
        if (configChanged && !mayWriteOver(configPath, configOnDisk_, texts::configChangedOnDisk))
            return declined;
        if (skinLoaderChanged && fileExists(skinLoaderPath)
            && !mayWriteOver(skinLoaderPath, skinLoaderOnDisk_, texts::skinLoaderChangedOnDisk))
            return declined;
        if (beforeReplaceObserver)
            beforeReplaceObserver();
        FileFingerprint written;
        if (configChanged) {
            // What the file holds now matters only to a save that stops after it, with the skin
            // loader file still to write; after a whole save the form is done with the document.
            // No save is final: the file as it was goes beside it first.
            keepBackupOf(configPath);
            if (!saveLineDocument(configDocument_, configPath, skinLoaderChanged ? &written : nullptr).ownerKept)
                ownerChanged << configPath;
            configOnDisk_ = skinLoaderChanged ? std::optional(written) : std::nullopt;
            configAsRead_ = configDocument_;
            // The file holds the edits now: an undo would put the window out of step with it.
            clearHistory();
            atRead_ = snapshot();
        }
        // A skin loader file that was missing at the read is never written, nor made; one that went
        // missing since keeps the skin unsaved, and the form stays as it is for another try.
        if (skinLoaderChanged) {
            if (!fileExists(skinLoaderPath)) {
                const QString skinLoader = QDir::toNativeSeparators(skinLoaderPath);
                services_.showMessage(configChanged
                        ? texts::skinLoaderGoneAtSave.arg(QDir::toNativeSeparators(configPath), skinLoader)
                        : texts::configGoneAtSave.arg(skinLoader),
                    MessageKind::failure);
                return failed;
            }
            try {
                keepBackupOf(skinLoaderPath);
                if (!saveLineDocument(skinLoaderDocument_, skinLoaderPath, &written).ownerKept)
                    ownerChanged << skinLoaderPath;
            } catch (const FileError &error) {
                if (!configChanged)
                    throw;
                // The player must know that half of the save is on disk.
                throw FileError(error.message() + QLatin1Char('\n')
                    + texts::onlyConfigSaved.arg(
                        QDir::toNativeSeparators(configPath), QDir::toNativeSeparators(skinLoaderPath)));
            }
            skinLoaderOnDisk_ = written;
            skinLoaderAsRead_ = skinLoaderDocument_;
            clearHistory();
        }
    }

    if (skinFeature_)
        skinFeature_->stepSkinFont();
    QString message = texts::dataSaved;
    // The field names another folder by now: the player learns where the edits went.
    if (fieldNamesAnotherFolder())
        message += QLatin1Char('\n') + texts::documentFolderNote.arg(documentFolder().windowsForm());
    for (const QString &path : ownerChanged)
        message += QLatin1Char('\n') + texts::ownerNotKept.arg(QDir::toNativeSeparators(path));
    // A field left without a number kept its setting's old value: the player learns which.
    if (!unwritten_.empty()) {
        message += QLatin1Char('\n') + texts::settingsNotWritten;
        for (const Setting setting : unwritten_)
            message += QLatin1Char('\n') + profile::captionOf(setting);
    }
    if (box == SaveBox::shown || !unwritten_.empty() || !ownerChanged.isEmpty())
        services_.showMessage(message, unwritten_.empty() ? MessageKind::success : MessageKind::failure);
    const bool everyFieldWritten = unwritten_.empty();
    control(ControlId::readButton).setEnabled(true);
    setDocumentRead(false);
    resetForm();
    clearHistory();
    return {SaveResult::Outcome::saved, everyFieldWritten};
}

QStringList SettingsForm::documentFolders() const
{
    return {QFileInfo(documentFile(modfiles::kConfigTail)).path(),
        QFileInfo(documentFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName)).path()};
}

bool SettingsForm::mayWriteOver(
    const QString &path, const std::optional<FileFingerprint> &known, const QString &question)
{
    if (known && fileHolds(path, *known))
        return true;
    return services_.ask(question, Choices::yesNoDefaultNo) == Answer::yes;
}

void SettingsForm::setDocumentRead(bool read)
{
    documentRead_ = read;
    // Saving is what a read document allows.
    control(ControlId::saveButton).setEnabled(read);
    if (documentStateObserver)
        documentStateObserver();
}

void SettingsForm::resetDocument()
{
    control(ControlId::readButton).setEnabled(true);
    setDocumentRead(false);
    resetForm();
}

} // namespace zarn

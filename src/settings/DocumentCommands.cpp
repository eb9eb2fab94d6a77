// The read, save and reset buttons and the loads of the two line documents.
#include "document/GamePaths.h"
#include "settings/SettingsForm.h"

#include <QFileInfo>

namespace zarn {

namespace {

// A folder of that name does not count as the file, nor does a link whose target is gone.
bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

bool SettingsForm::read()
{
    bool loaded = false;
    // The lambda writes to a local by reference, so the work has to be finished when dispatch
    // returns.
    dispatch([&] { loaded = readDocument(); });
    return loaded;
}

bool SettingsForm::save()
{
    bool saved = false;
    dispatch([&] { saved = saveDocuments(); });
    return saved;
}

void SettingsForm::reset()
{
    dispatch([this] { resetClicked(); });
}

void SettingsForm::readClicked()
{
    readDocument();
}

bool SettingsForm::readDocument()
{
    // Emptied before the checks, so a refused or failed read leaves no lines of an earlier one,
    // and a successful one can take the new lines over whole.
    configDocument_.clear();
    if (fileExists(modFile(modfiles::kExtendedModMarkerTail))) {
        services_.showMessage(texts::extendedModRefused, MessageKind::failure);
        return false;
    }
    const bool loaded = loadConfigDocument(modFile(modfiles::kConfigTail));
    // Runs even when the config could not be loaded; only the result below tells the two cases
    // apart.
    if (skinFeature_)
        skinFeature_->loadSkins();
    return loaded && hasReadDocument();
}

bool SettingsForm::loadConfigDocument(const QString &path)
{
    if (!fileExists(path)) {
        services_.showMessage(texts::modNotFound, MessageKind::failure);
        return false;
    }
    // Switched off only once the file is found, so after a missing file the player can press it
    // again. A save or a reset switches it back on.
    control(ControlId::readButton).setEnabled(false);
    FileFingerprint fingerprint;
    LineDocument read = readLineDocument(path, &fingerprint);
    // Kept for the save, where mayWriteOver compares it with the file to notice a change made
    // since this read.
    configOnDisk_ = fingerprint;
    // The read button has emptied the document: taking the lines over spares touching each of them.
    if (configDocument_.isEmpty())
        configDocument_ = std::move(read);
    else
        for (int index = 0; index < read.lineCount(); ++index)
            configDocument_.appendLine(read.lineView(index));
    if (focusObserver)
        focusObserver(control(ControlId::focusSink));
    // The order matters: the settings are located in the lines just filled in, the values are read
    // from the located lines, and the controls are enabled last.
    locateSettingLines();
    loadControlValues();
    enableSettingsControls();
    showHelp(texts::loadedHelp);
    if (documentReadObserver)
        documentReadObserver();
    return true;
}

void SettingsForm::loadSkinLoaderDocument(const QString &path)
{
    // All three are cleared first, so that a failed load leaves the loaded flag false and a save
    // then leaves the skin loader file alone.
    skinLoaderDocument_.clear();
    skinLoaderDocumentLoaded_ = false;
    skinLoaderOnDisk_.reset();
    if (!fileExists(path)) {
        services_.showMessage(texts::modNotFound, MessageKind::failure);
        return;
    }
    FileFingerprint fingerprint;
    skinLoaderDocument_ = readLineDocument(path, &fingerprint);
    skinLoaderOnDisk_ = fingerprint;
    skinLoaderDocumentLoaded_ = true;
}

void SettingsForm::locateSettingLines()
{
    // Built anew for each load, because what it found in the previous lines says nothing about the
    // new ones.
    occurrences_ = std::make_unique<KeyOccurrences>(configDocument_);
    locations_ = locateSettings(*occurrences_, locations_);
}

void SettingsForm::saveClicked()
{
    saveDocuments();
}

bool SettingsForm::saveDocuments()
{
    const QString configPath = modFile(modfiles::kConfigTail);
    if (!fileExists(configPath)) {
        services_.showMessage(texts::modNotFound, MessageKind::failure);
        return false;
    }
    // Both files are checked before either is written, so that a no leaves both as they are.
    const QString skinLoaderPath = modFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName);
    if (!mayWriteOver(configPath, configOnDisk_, texts::configChangedOnDisk))
        return false;
    // The question is put only when the file would really be written, that is when it was loaded
    // and still exists.
    if (skinLoaderDocumentLoaded_ && fileExists(skinLoaderPath)
        && !mayWriteOver(skinLoaderPath, skinLoaderOnDisk_, texts::skinLoaderChangedOnDisk))
        return false;
    FileFingerprint written;
    saveLineDocument(configDocument_, configPath, &written);
    // The form's own write becomes the known state, so a further save does not take it for a
    // change from outside.
    configOnDisk_ = written;

    if (!fileExists(skinLoaderPath)) {
        services_.showMessage(texts::modNotFound, MessageKind::failure);
        return false;
    }
    // A skin loader file that was missing at the read is never overwritten by the empty document.
    if (skinLoaderDocumentLoaded_) {
        saveLineDocument(skinLoaderDocument_, skinLoaderPath, &written);
        skinLoaderOnDisk_ = written;
    }

    if (skinFeature_)
        skinFeature_->stepSkinFont();
    services_.showMessage(texts::dataSaved, MessageKind::success);
    // Leaves the buttons as a reset does: with the save button off, hasReadDocument is false and
    // another read is needed before the next save.
    control(ControlId::readButton).setEnabled(true);
    control(ControlId::saveButton).setEnabled(false);
    resetForm();
    return true;
}

// Passes without a question only when a fingerprint is known and the file still matches it.
// Otherwise the player is asked, and any answer but yes stops the save.
bool SettingsForm::mayWriteOver(
    const QString &path, const std::optional<FileFingerprint> &known, const QString &question)
{
    if (known && fingerprintOfFile(path) == known)
        return true;
    return services_.ask(question, Choices::yesNoDefaultNo) == Answer::yes;
}

// The save button itself is the record of a read document, so code that switches it also changes
// this answer.
bool SettingsForm::hasReadDocument() const
{
    return control(ControlId::saveButton).isEnabled();
}

// Ends like a successful save but writes nothing to disk.
void SettingsForm::resetClicked()
{
    control(ControlId::readButton).setEnabled(true);
    control(ControlId::saveButton).setEnabled(false);
    resetForm();
}

} // namespace zarn

// The read, save and reset buttons and the loads of the two line documents.
#include "document/GamePaths.h"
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

} // namespace

bool SettingsForm::read()
{
    bool loaded = false;
    dispatch([&] { loaded = readDocument(); });
    return loaded;
}

bool SettingsForm::save(SaveBox box)
{
    bool saved = false;
    dispatch([&] { saved = saveDocuments(box); });
    return saved;
}

void SettingsForm::reset()
{
    dispatch([this] { resetDocument(); });
}

bool SettingsForm::readDocument()
{
    // The document of another folder is settled first (its edits saved there, or dropped), then put
    // away, so that nothing of it mixes with what this read finds.
    if (documentPlace_) {
        if (unsavedEditsGuard_ && !unsavedEditsGuard_->mayReplaceDocument())
            return false;
        if (documentPlace_) // a save the player asked for has reset the form already
            resetDocument();
    }
    configDocument_.clear();
    unwritten_.clear();
    if (fileExists(modFile(modfiles::kExtendedModMarkerTail))) {
        services_.showMessage(texts::extendedModRefused, MessageKind::failure);
        return false;
    }
    const bool loaded = loadConfigDocument(modFile(modfiles::kConfigTail));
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
    control(ControlId::readButton).setEnabled(false);
    documentPlace_ = DocumentPlace {gameFolder(), clientVersion()};
    FileFingerprint fingerprint;
    LineDocument read = readLineDocument(path, &fingerprint);
    configOnDisk_ = fingerprint;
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
    showHelp(texts::loadedHelp);
    if (documentReadObserver)
        documentReadObserver();
    return true;
}

void SettingsForm::loadSkinLoaderDocument(const QString &path)
{
    skinLoaderDocument_.clear();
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
    skinLoaderOnDisk_ = fingerprint;
    skinLoaderDocumentLoaded_ = true;
}

void SettingsForm::locateSettingLines()
{
    occurrences_ = std::make_unique<KeyOccurrences>(configDocument_);
    locations_ = locateSettings(*occurrences_, locations_);
}

bool SettingsForm::saveDocuments(SaveBox box)
{
    // The files of the folder the document came from, whatever the field names by now.
    const QString configPath = documentFile(modfiles::kConfigTail);
    const QString skinLoaderPath = documentFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName);
    if (!fileExists(configPath)) {
        services_.showMessage(
            texts::modNotFound + QLatin1Char('\n') + texts::configGoneAtSave.arg(QDir::toNativeSeparators(configPath)),
            MessageKind::failure);
        return false;
    }
    // Both files are checked before either is written, so that a no leaves both as they are.
    if (!mayWriteOver(configPath, configOnDisk_, texts::configChangedOnDisk))
        return false;
    if (skinLoaderDocumentLoaded_ && fileExists(skinLoaderPath)
        && !mayWriteOver(skinLoaderPath, skinLoaderOnDisk_, texts::skinLoaderChangedOnDisk))
        return false;
    FileFingerprint written;
    saveLineDocument(configDocument_, configPath, &written);
    configOnDisk_ = written;

    // A skin loader file that was missing at the read is never written, nor made; one that went
    // missing since keeps the skin unsaved, and the form stays as it is for another try.
    if (skinLoaderDocumentLoaded_) {
        if (!fileExists(skinLoaderPath)) {
            services_.showMessage(texts::skinLoaderGoneAtSave.arg(
                                      QDir::toNativeSeparators(configPath), QDir::toNativeSeparators(skinLoaderPath)),
                MessageKind::failure);
            return false;
        }
        saveLineDocument(skinLoaderDocument_, skinLoaderPath, &written);
        skinLoaderOnDisk_ = written;
    }

    if (skinFeature_)
        skinFeature_->stepSkinFont();
    QString message = texts::dataSaved;
    // The field names another folder by now: the player learns where the edits went.
    if (fieldNamesAnotherFolder())
        message += QLatin1Char('\n') + texts::documentFolderNote.arg(documentFolder());
    // A field left without a number kept its setting's old value: the player learns which.
    if (!unwritten_.empty()) {
        message += QLatin1Char('\n') + texts::settingsNotWritten;
        for (const Setting setting : unwritten_)
            message += QLatin1Char('\n') + profile::captionOf(setting);
    }
    if (box == SaveBox::shown || !unwritten_.empty())
        services_.showMessage(message, unwritten_.empty() ? MessageKind::success : MessageKind::failure);
    control(ControlId::readButton).setEnabled(true);
    setDocumentRead(false);
    resetForm();
    return true;
}

bool SettingsForm::mayWriteOver(
    const QString &path, const std::optional<FileFingerprint> &known, const QString &question)
{
    if (known && fingerprintOfFile(path) == known)
        return true;
    return services_.ask(question, Choices::yesNoDefaultNo) == Answer::yes;
}

void SettingsForm::setDocumentRead(bool read)
{
    documentRead_ = read;
    // Saving is what a read document allows.
    control(ControlId::saveButton).setEnabled(read);
}

void SettingsForm::resetDocument()
{
    control(ControlId::readButton).setEnabled(true);
    setDocumentRead(false);
    resetForm();
}

} // namespace zarn

// The read, save and reset buttons and the loads of the two line documents.
#include "document/GamePaths.h"
#include "settings/SettingsForm.h"

#include <QFileInfo>

namespace zarn {

namespace {

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

void SettingsForm::Button1Click()
{
    ConfigDocument.clear();
    if (fileExists(modFile(modfiles::kExtendedModMarkerTail))) {
        services_.showMessage(texts::extendedModRefused);
        return;
    }
    LoadConfigDocument(modFile(modfiles::kConfigTail));
    if (skinFeature_)
        skinFeature_->LoadSkins();
}

void SettingsForm::LoadConfigDocument(const QString &path)
{
    if (!fileExists(path)) {
        services_.showMessage(texts::modNotFound);
        return;
    }
    control(QStringLiteral("Button1")).setEnabled(false);
    FileFingerprint fingerprint;
    LineDocument read = readLineDocument(path, &fingerprint);
    configOnDisk_ = fingerprint;
    // The read button has emptied the document: taking the lines over spares touching each of them.
    if (ConfigDocument.isEmpty())
        ConfigDocument = std::move(read);
    else
        for (const QByteArray &line : read.lines())
            ConfigDocument.appendLine(line);
    if (focusObserver)
        focusObserver(control(QStringLiteral("Memo1")));
    LocateSettings();
    LoadControlValues();
    EnableSettingsControls();
    ShowHelp(texts::loadedHelp);
    if (documentReadObserver)
        documentReadObserver();
}

void SettingsForm::LoadSkinLoaderDocument(const QString &path)
{
    SkinLoaderDocument.clear();
    skinLoaderDocumentLoaded = false;
    skinLoaderOnDisk_.reset();
    if (!fileExists(path)) {
        services_.showMessage(texts::modNotFound);
        return;
    }
    FileFingerprint fingerprint;
    SkinLoaderDocument = readLineDocument(path, &fingerprint);
    skinLoaderOnDisk_ = fingerprint;
    skinLoaderDocumentLoaded = true;
}

void SettingsForm::LocateSettings()
{
    occurrences_ = std::make_unique<KeyOccurrences>(ConfigDocument);
    locations_ = locateSettings(*occurrences_, locations_);
}

void SettingsForm::btnsavClick()
{
    const QString configPath = modFile(modfiles::kConfigTail);
    if (!fileExists(configPath)) {
        services_.showMessage(texts::modNotFound);
        return;
    }
    // Both files are checked before either is written, so that a no leaves both as they are.
    const QString skinLoaderPath = modFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName);
    if (!mayWriteOver(configPath, configOnDisk_, texts::configChangedOnDisk))
        return;
    if (skinLoaderDocumentLoaded && fileExists(skinLoaderPath)
        && !mayWriteOver(skinLoaderPath, skinLoaderOnDisk_, texts::skinLoaderChangedOnDisk))
        return;
    FileFingerprint written;
    saveLineDocument(ConfigDocument, configPath, &written);
    configOnDisk_ = written;

    if (!fileExists(skinLoaderPath)) {
        services_.showMessage(texts::modNotFound);
        return;
    }
    // A skin loader file that was missing at the read is never overwritten by the empty document.
    if (skinLoaderDocumentLoaded) {
        saveLineDocument(SkinLoaderDocument, skinLoaderPath, &written);
        skinLoaderOnDisk_ = written;
    }

    if (skinFeature_)
        skinFeature_->skinFontStep();
    services_.showMessage(texts::dataSaved);
    control(QStringLiteral("Button1")).setEnabled(true);
    control(QStringLiteral("btnsav")).setEnabled(false);
    ResetForm();
}

bool SettingsForm::mayWriteOver(
    const QString &path, const std::optional<FileFingerprint> &known, const QString &question)
{
    if (known && fingerprintOfFile(path) == known)
        return true;
    return services_.ask(question, Choices::yesNoDefaultNo) == Answer::yes;
}

bool SettingsForm::hasReadDocument() const
{
    return byName_.value(QStringLiteral("btnsav"))->isEnabled();
}

void SettingsForm::Button2Click()
{
    control(QStringLiteral("Button1")).setEnabled(true);
    control(QStringLiteral("btnsav")).setEnabled(false);
    ResetForm();
}

} // namespace zarn

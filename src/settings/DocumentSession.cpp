// The loads of the two line documents and their checked write.
#include "settings/DocumentSession.h"

#include "document/GamePaths.h"
#include "document/SaveBackups.h"
#include "document/StagedFile.h"
#include "settings/Messages.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zarn {

namespace {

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

DocumentSession::DocumentSession(PlatformServices &services, const FolderField &field)
    : services_(services)
    , field_(field)
{
}

bool DocumentSession::isFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString DocumentSession::modFile(const QString &tail) const
{
    return gameFolder().modFile(clientVersion(), tail);
}

QString DocumentSession::documentFile(const QString &tail) const
{
    if (!documentPlace_)
        return modFile(tail);
    if (tail == modfiles::kConfigTail)
        return documentPlace_->configFile;
    if (tail == modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName)
        return documentPlace_->skinLoaderFile;
    return documentPlace_->gameFolder.modFile(documentPlace_->clientVersion, tail);
}

bool DocumentSession::fieldNamesAnotherFolder() const
{
    return documentPlace_ && !namesSameFile(modFile(modfiles::kConfigTail), documentFile(modfiles::kConfigTail));
}

GameFolder DocumentSession::documentFolder() const
{
    return documentPlace_ ? documentPlace_->gameFolder : GameFolder();
}

QStringList DocumentSession::documentFolders() const
{
    return {QFileInfo(documentFile(modfiles::kConfigTail)).path(),
        QFileInfo(documentFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName)).path()};
}

void DocumentSession::clearConfig()
{
    configDocument_.clear();
    configAsRead_.clear();
}

DocumentSession::ConfigRead DocumentSession::readConfig(const QString &path)
{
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
    locateSettingLines();
    // A file that holds none of the settings leaves nothing to edit: the document is put away
    // again, rather than offering a save of nothing.
    if (std::any_of(locations_.located.begin(), locations_.located.end(), [](bool located) { return located; }))
        return ConfigRead::read;
    bool blank = true;
    for (int index = 0; blank && index < configDocument_.lineCount(); ++index)
        blank = configDocument_.line(index).trimmed().isEmpty();
    occurrences_.reset();
    configDocument_.clear();
    configOnDisk_.reset();
    documentPlace_.reset();
    return blank ? ConfigRead::blank : ConfigRead::withoutSettings;
}

void DocumentSession::locateSettingLines()
{
    occurrences_ = std::make_unique<KeyOccurrences>(configDocument_);
    locations_ = locateSettings(*occurrences_, locations_);
}

std::unique_ptr<KeyOccurrences> DocumentSession::takeKeyOccurrences()
{
    if (!occurrences_)
        occurrences_ = std::make_unique<KeyOccurrences>(configDocument_);
    return std::move(occurrences_);
}

bool DocumentSession::readSkinLoader(const QString &path)
{
    skinLoaderDocument_.clear();
    skinLoaderAsRead_.clear();
    skinLoaderDocumentLoaded_ = false;
    skinLoaderOnDisk_.reset();
    if (!isFile(path))
        return false;
    FileFingerprint fingerprint;
    skinLoaderDocument_ = readLineDocument(path, &fingerprint);
    skinLoaderAsRead_ = skinLoaderDocument_;
    skinLoaderOnDisk_ = fingerprint;
    skinLoaderDocumentLoaded_ = true;
    return true;
}

DocumentSession::WriteResult DocumentSession::writeChanged(const WriteSteps &steps)
{
    WriteResult result;
    const auto ended = [&result](SaveResult::Outcome outcome) {
        result.outcome = outcome;
        return result;
    };
    // The files of the folder the document came from, whatever the field names by now.
    const QString configPath = documentFile(modfiles::kConfigTail);
    const QString skinLoaderPath = documentFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName);
    if (!isFile(configPath)) {
        services_.showMessage(
            texts::modNotFound + QLatin1Char('\n') + texts::configGoneAtSave.arg(QDir::toNativeSeparators(configPath)),
            MessageKind::failure);
        return ended(SaveResult::Outcome::failed);
    }
    // Only a document an edit changed is written: a save of switches leaves the skin loader file as
    // it is (a read-only skins folder then never fails it), a change of skin leaves mod_zarn.json.
    const bool configChanged = configDocument_ != configAsRead_;
    const bool skinLoaderChanged = skinLoaderDocumentLoaded_ && skinLoaderDocument_ != skinLoaderAsRead_;
    // Asked before the lock is taken: another writer need not wait for the player's answer.
    if (configChanged && steps.mayWriteConfig && !steps.mayWriteConfig())
        return ended(SaveResult::Outcome::declined);
    if (configChanged || skinLoaderChanged) {
        // One writer at a time in the game folder, from the check of the files on disk to the last
        // rename: a second one waits, then sees this one's change in its check. Where the system
        // offers no lock at all, the save goes on with its check alone.
        const WriteLock lock((documentPlace_ ? documentPlace_->gameFolder : gameFolder()).local(), steps.lockPatience);
        if (lock.state() == WriteLock::State::busy) {
            services_.showMessage(texts::writeLockBusy.arg(documentFolder().windowsForm()), MessageKind::failure);
            return ended(SaveResult::Outcome::failed);
        }
        removeStaleStagingFiles(documentFolders());
        // Both files are checked before either is written, so that a no leaves both as they are.
        if (configChanged && !mayWriteOver(configPath, configOnDisk_, texts::configChangedOnDisk))
            return ended(SaveResult::Outcome::declined);
        if (skinLoaderChanged && isFile(skinLoaderPath)
            && !mayWriteOver(skinLoaderPath, skinLoaderOnDisk_, texts::skinLoaderChangedOnDisk))
            return ended(SaveResult::Outcome::declined);
        if (steps.beforeReplace)
            steps.beforeReplace();
        FileFingerprint written;
        if (configChanged) {
            // What the file holds now matters only to a save that stops after it, with the skin
            // loader file still to write; after a whole save the window is done with the document.
            // No save is final: the file as it was goes beside it first.
            keepBackupOf(configPath);
            if (!saveLineDocument(configDocument_, configPath, skinLoaderChanged ? &written : nullptr).ownerKept)
                result.ownerChanged << configPath;
            configOnDisk_ = skinLoaderChanged ? std::optional(written) : std::nullopt;
            configAsRead_ = configDocument_;
            if (steps.written)
                steps.written(WrittenFile::config);
        }
        // A skin loader file that was missing at the read is never written, nor made; one that went
        // missing since keeps the skin unsaved, and the documents stay as they are for another try.
        if (skinLoaderChanged) {
            if (!isFile(skinLoaderPath)) {
                const QString skinLoader = QDir::toNativeSeparators(skinLoaderPath);
                services_.showMessage(configChanged
                        ? texts::skinLoaderGoneAtSave.arg(QDir::toNativeSeparators(configPath), skinLoader)
                        : texts::configGoneAtSave.arg(skinLoader),
                    MessageKind::failure);
                return ended(SaveResult::Outcome::failed);
            }
            try {
                keepBackupOf(skinLoaderPath);
                if (!saveLineDocument(skinLoaderDocument_, skinLoaderPath, &written).ownerKept)
                    result.ownerChanged << skinLoaderPath;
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
            if (steps.written)
                steps.written(WrittenFile::skinLoader);
        }
    }
    return ended(SaveResult::Outcome::saved);
}

bool DocumentSession::mayWriteOver(
    const QString &path, const std::optional<FileFingerprint> &known, const QString &question)
{
    if (known && fileHolds(path, *known))
        return true;
    return services_.ask(question, Choices::yesNoDefaultNo) == Answer::yes;
}

DocumentSession::State DocumentSession::state() const
{
    return {configDocument_, skinLoaderDocument_, configAsRead_, skinLoaderAsRead_, skinLoaderDocumentLoaded_,
        locations_, documentPlace_, configOnDisk_, skinLoaderOnDisk_};
}

void DocumentSession::restore(const State &s)
{
    configDocument_ = s.config;
    skinLoaderDocument_ = s.skinLoader;
    configAsRead_ = s.configAsRead;
    skinLoaderAsRead_ = s.skinLoaderAsRead;
    skinLoaderDocumentLoaded_ = s.skinLoaderLoaded;
    locations_ = s.locations;
    documentPlace_ = s.place;
    configOnDisk_ = s.configOnDisk;
    skinLoaderOnDisk_ = s.skinLoaderOnDisk;
}

} // namespace zarn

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
    if (!state_.place)
        return modFile(tail);
    if (tail == modfiles::kConfigTail)
        return state_.place->configFile;
    if (tail == modfiles::kSkinLoaderTail)
        return state_.place->skinLoaderFile;
    return state_.place->gameFolder.modFile(state_.place->clientVersion, tail);
}

bool DocumentSession::fieldNamesAnotherFolder() const
{
    return state_.place && !namesSameFile(modFile(modfiles::kConfigTail), documentFile(modfiles::kConfigTail));
}

GameFolder DocumentSession::documentFolder() const
{
    return state_.place ? state_.place->gameFolder : GameFolder();
}

QStringList DocumentSession::documentFolders() const
{
    return {QFileInfo(documentFile(modfiles::kConfigTail)).path(),
        QFileInfo(documentFile(modfiles::kSkinLoaderTail)).path()};
}

void DocumentSession::clearConfig()
{
    state_.config.clear();
    state_.configAsRead.clear();
}

DocumentSession::ConfigRead DocumentSession::readConfig(const QString &path)
{
    state_.place = DocumentPlace {gameFolder(), clientVersion(), path, modFile(modfiles::kSkinLoaderTail)};
    FileFingerprint fingerprint;
    LineDocument read = readLineDocument(path, &fingerprint);
    state_.configOnDisk = fingerprint;
    state_.configAsRead = read;
    // The read button has emptied the document: taking the lines over spares touching each of them.
    if (state_.config.isEmpty())
        state_.config = std::move(read);
    else
        for (int index = 0; index < read.lineCount(); ++index)
            state_.config.appendLine(read.lineView(index));
    locateSettingLines();
    // A file that holds none of the settings leaves nothing to edit: the document is put away
    // again, rather than offering a save of nothing.
    if (std::any_of(
            state_.locations.located.begin(), state_.locations.located.end(), [](bool located) { return located; }))
        return ConfigRead::read;
    bool blank = true;
    for (int index = 0; blank && index < state_.config.lineCount(); ++index)
        blank = state_.config.line(index).trimmed().isEmpty();
    occurrences_.reset();
    state_.config.clear();
    state_.configOnDisk.reset();
    state_.place.reset();
    return blank ? ConfigRead::blank : ConfigRead::withoutSettings;
}

void DocumentSession::locateSettingLines()
{
    occurrences_ = std::make_unique<KeyOccurrences>(state_.config);
    state_.locations = locateSettings(*occurrences_, state_.locations);
}

std::unique_ptr<KeyOccurrences> DocumentSession::takeKeyOccurrences()
{
    if (!occurrences_)
        occurrences_ = std::make_unique<KeyOccurrences>(state_.config);
    return std::move(occurrences_);
}

bool DocumentSession::readSkinLoader(const QString &path)
{
    state_.skinLoader.clear();
    state_.skinLoaderAsRead.clear();
    state_.skinLoaderLoaded = false;
    state_.skinLoaderOnDisk.reset();
    if (!isFile(path))
        return false;
    FileFingerprint fingerprint;
    state_.skinLoader = readLineDocument(path, &fingerprint);
    state_.skinLoaderAsRead = state_.skinLoader;
    state_.skinLoaderOnDisk = fingerprint;
    state_.skinLoaderLoaded = true;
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
    const QString skinLoaderPath = documentFile(modfiles::kSkinLoaderTail);
    if (!isFile(configPath)) {
        services_.showMessage(
            texts::modNotFound + QLatin1Char('\n') + texts::configGoneAtSave.arg(QDir::toNativeSeparators(configPath)),
            MessageKind::failure);
        return ended(SaveResult::Outcome::failed);
    }
    // Only a document an edit changed is written: a save of switches leaves the skin loader file as
    // it is (a read-only skins folder then never fails it), a change of skin leaves mod_zarn.json.
    const bool configChanged = state_.config != state_.configAsRead;
    const bool skinLoaderChanged = state_.skinLoaderLoaded && state_.skinLoader != state_.skinLoaderAsRead;
    // Asked before the lock is taken: another writer need not wait for the player's answer.
    if (configChanged && steps.mayWriteConfig && !steps.mayWriteConfig())
        return ended(SaveResult::Outcome::declined);
    if (configChanged || skinLoaderChanged) {
        // One writer at a time in the game folder, from the check of the files on disk to the last
        // rename: a second one waits, then sees this one's change in its check. Where the system
        // offers no lock at all, the save goes on with its check alone.
        // The folder locked is the one the files below lie in, and the one a busy lock names.
        const GameFolder folder = state_.place ? state_.place->gameFolder : gameFolder();
        const WriteLock lock(folder.local(), steps.lockPatience);
        if (lock.state() == WriteLock::State::busy) {
            services_.showMessage(texts::writeLockBusy.arg(folder.windowsForm()), MessageKind::failure);
            return ended(SaveResult::Outcome::failed);
        }
        removeStaleStagingFiles(documentFolders());
        // Both files are checked before either is written, so that a no leaves both as they are.
        if (configChanged && !mayWriteOver(configPath, state_.configOnDisk, texts::configChangedOnDisk))
            return ended(SaveResult::Outcome::declined);
        if (skinLoaderChanged && isFile(skinLoaderPath)
            && !mayWriteOver(skinLoaderPath, state_.skinLoaderOnDisk, texts::skinLoaderChangedOnDisk))
            return ended(SaveResult::Outcome::declined);
        if (steps.beforeReplace)
            steps.beforeReplace();
        FileFingerprint written;
        if (configChanged) {
            // What the file holds now matters only to a save that stops after it, with the skin
            // loader file still to write; after a whole save the window is done with the document.
            // No save is final: the file as it was goes beside it first.
            keepBackupOf(configPath);
            if (!saveLineDocument(state_.config, configPath, skinLoaderChanged ? &written : nullptr).ownerKept)
                result.ownerChanged << configPath;
            state_.configOnDisk = skinLoaderChanged ? std::optional(written) : std::nullopt;
            state_.configAsRead = state_.config;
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
                if (!saveLineDocument(state_.skinLoader, skinLoaderPath, &written).ownerKept)
                    result.ownerChanged << skinLoaderPath;
            } catch (const FileError &error) {
                if (!configChanged)
                    throw;
                // The player must know that half of the save is on disk.
                throw FileError(error.message() + QLatin1Char('\n')
                    + texts::onlyConfigSaved.arg(
                        QDir::toNativeSeparators(configPath), QDir::toNativeSeparators(skinLoaderPath)));
            }
            state_.skinLoaderOnDisk = written;
            state_.skinLoaderAsRead = state_.skinLoader;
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
    return state_;
}

void DocumentSession::restore(const State &state)
{
    state_ = state;
}

} // namespace zarn

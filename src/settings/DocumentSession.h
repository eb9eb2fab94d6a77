#pragma once

#include "document/LineDocument.h"
#include "document/SettingLocator.h"
#include "document/SettingTable.h"
#include "document/WriteLock.h"
#include "settings/FolderField.h"
#include "settings/PlatformServices.h"
#include "settings/SaveResult.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zarn {

// The two line documents of the mod (mod_zarn.json and skinLoader.json), where their settings
// stand, the folder they were read from and what the files held then: the loads, the location of
// the lines and the checked write under the game folder's write lock. It knows no control; what it
// has to ask the player goes through the services it is given.
class DocumentSession {
public:
    DocumentSession(PlatformServices &services, const FolderField &field);
    DocumentSession(const DocumentSession &) = delete;
    DocumentSession &operator=(const DocumentSession &) = delete;

    // The lines of mod_zarn.json and of skinLoader.json as the window holds them.
    const LineDocument &configDocument() const { return state_.config; }
    const LineDocument &skinLoaderDocument() const { return state_.skinLoader; }
    // The lines of the two files as last read or written: a document that still holds them is not
    // written again.
    const LineDocument &configAsRead() const { return state_.configAsRead; }
    const LineDocument &skinLoaderAsRead() const { return state_.skinLoaderAsRead; }
    // Whether the skin loader document holds a file that existed at the last read.
    bool hasSkinLoaderDocument() const { return state_.skinLoaderLoaded; }
    // Whether a document is bound to the folder it was read from (read, or stuck after a failed read).
    bool hasPlace() const { return state_.place.has_value(); }
    void replaceConfigLine(int index, const QByteArray &line) { state_.config.replaceLine(index, line); }
    void replaceSkinLoaderLine(int index, const QByteArray &line) { state_.skinLoader.replaceLine(index, line); }
    void restoreSkinLoaderDocument(const LineDocument &document) { state_.skinLoader = document; }
    const SettingLocations &locations() const { return state_.locations; }
    int lineOf(Setting s) const { return state_.locations.line(s); }
    bool isLocated(Setting s) const { return state_.locations.isLocated(s); }

    // Path of a file of the mod, from the current game folder text and client version.
    QString modFile(const QString &tail) const;
    // Path of a file of the mod in the folder the document was read from: a save, the question
    // about unsaved edits and the backups work there, whatever the field names by now.
    // While no document is held, the same as modFile.
    QString documentFile(const QString &tail) const;
    // Whether a document is held and the field, or the client version, names another folder than
    // the one it was read from.
    bool fieldNamesAnotherFolder() const;
    // The game folder the document was read from; empty when none.
    GameFolder documentFolder() const;
    // The folders of the two documents (of the document read, else of the field).
    QStringList documentFolders() const;

    // Whether the path names a file (not a folder) that exists.
    static bool isFile(const QString &path);

    // Empties mod_zarn.json's document and its lines as read, before a read and at a reset.
    void clearConfig();
    // The document no longer belongs to a folder (a reset, a save that went through).
    void forgetPlace() { state_.place.reset(); }

    // What came of reading mod_zarn.json.
    enum class ConfigRead {
        blank, // only blank lines: the document is put away again
        withoutSettings, // no setting located: the document is put away again
        read, // held and its settings located
    };
    // Reads mod_zarn.json, which exists, bound to the folder the field names, and locates its
    // settings; the lines are kept when the document was empty, else appended to it.
    ConfigRead readConfig(const QString &path);
    // Where the keys stand in the document since readConfig, handed over once to the value pass.
    std::unique_ptr<KeyOccurrences> takeKeyOccurrences();
    // Reads skinLoader.json into its document; false when there is none (its document is empty).
    bool readSkinLoader(const QString &path);

    // What a write of the documents needs beyond them: the wait for another writer, the question
    // whether mod_zarn.json may take the values it holds (asked before the lock), who is told once
    // the files were checked and the lock held, and who is told of each file written.
    enum class WrittenFile { config, skinLoader };
    struct WriteSteps {
        std::chrono::milliseconds lockPatience = kWriteLockPatience;
        std::function<bool()> mayWriteConfig;
        std::function<void()> beforeReplace;
        std::function<void(WrittenFile)> written;
    };
    struct WriteResult {
        SaveResult::Outcome outcome = SaveResult::Outcome::failed;
        // The files whose owner or mode could not be kept.
        QStringList ownerChanged;
    };
    // Writes each document an edit changed (against the lines read) into the folder it was read
    // from, each after a backup, once the files on disk still hold what was read or the player
    // says yes. A missing file stops it with a message; a file error is thrown.
    WriteResult writeChanged(const WriteSteps &steps);

    // Everything an undo puts back of the documents and of what is known of the files.
    struct DocumentPlace {
        GameFolder gameFolder;
        QString clientVersion;
        // The two documents' paths, found once at the read: each save and check asks for them.
        QString configFile;
        QString skinLoaderFile;
    };
    struct State {
        LineDocument config;
        LineDocument skinLoader;
        // The lines of the two files as last read or written.
        LineDocument configAsRead;
        LineDocument skinLoaderAsRead;
        bool skinLoaderLoaded = false;
        SettingLocations locations;
        // Where the document was read from: set when a read finds mod_zarn.json, gone with the
        // document (a reset, a save that went through).
        std::optional<DocumentPlace> place;
        // What the two files held when they were last read or written.
        std::optional<FileFingerprint> configOnDisk;
        std::optional<FileFingerprint> skinLoaderOnDisk;
    };
    State state() const;
    void restore(const State &state);

private:
    GameFolder gameFolder() const { return field_.gameFolder(); }
    QString clientVersion() const { return field_.clientVersion(); }
    void locateSettingLines();
    // Whether the file at path may be written: it holds what was last read or written there, or the
    // player answers the question with yes.
    bool mayWriteOver(const QString &path, const std::optional<FileFingerprint> &known, const QString &question);

    PlatformServices &services_;
    const FolderField &field_;
    // The documents and what is known of the files, as an undo puts them back.
    State state_;
    // Where the keys stand in configDocument, from the locate pass to the end of the value pass.
    std::unique_ptr<KeyOccurrences> occurrences_;
};

} // namespace zarn

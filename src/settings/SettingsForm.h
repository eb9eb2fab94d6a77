#pragma once

#include "document/GameFolder.h"
#include "document/LineDocument.h"
#include "document/SettingLocator.h"
#include "document/SettingTable.h"
#include "document/WriteLock.h"
#include "settings/Control.h"
#include "settings/InstallFeature.h"
#include "settings/Messages.h"
#include "settings/PlatformServices.h"
#include "settings/ReadResult.h"
#include "settings/SaveResult.h"
#include "settings/SettingControls.h"
#include "settings/SettingsProfile.h"
#include "settings/SkinFeature.h"
#include "settings/UnsavedEditsGuard.h"
#include "settings/ValueEditor.h"
#include "settings/ValueType.h"

#include <QHash>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zarn {

// The window's behaviour without a display: every control as a headless model, the two line
// documents, the line-index variables and every handler of the window. The Qt window and the
// headless companion drive it through the user actions below, which are the only places that
// catch a handler's error and show it in the error box.
class SettingsForm final : public ValueEditor {
public:
    explicit SettingsForm(PlatformServices &services);
    SettingsForm(const SettingsForm &) = delete;
    SettingsForm &operator=(const SettingsForm &) = delete;

    // --- controls -------------------------------------------------------------------------------
    Control &control(ControlId id) override { return *byId_[static_cast<size_t>(id)]; }
    const Control &control(ControlId id) const override { return *byId_[static_cast<size_t>(id)]; }
    // The control of that name, or null: for names that come from outside (a command line, a test).
    Control *find(const QString &name);
    const std::deque<Control> &controls() const { return controls_; }
    Control &zoomStepEdit(int slot) { return control(zoomStepControl(slot + 1)); }
    // Told when the logic gives a control the keyboard focus.
    std::function<void(Control &)> focusObserver;
    // Told when a read has filled the form with a document (the game folder field named it).
    std::function<void()> documentReadObserver;
    // Told when the form comes to hold a read document, or stops holding one (a save, a reset).
    std::function<void()> documentStateObserver;
    // Told by a save that has checked the files on disk and holds the game folder's write lock,
    // before it replaces the first file: a test holds a save there to meet a second writer.
    std::function<void()> beforeReplaceObserver;
    // How long a save waits for another writer in the same game folder before it gives up.
    std::chrono::milliseconds writeLockPatience = kWriteLockPatience;
    // How many bytes of documents the edit history keeps at most (the last step always stays):
    // each state after an edit holds its own copy of them, so a file near the largest one read
    // keeps only a few.
    qsizetype historyBytes = qsizetype(256) << 20;

    // --- state ------------------------------------------------------------------------------------
    // Whether a read has filled the form with a document that can be edited and saved.
    bool hasReadDocument() const { return documentRead_; }
    // The folder the game folder field names, and the client version the mod's paths are built
    // with. The field's text itself is what the player typed, kept as it is.
    GameFolder gameFolder() const;
    void setGameFolder(const GameFolder &folder);
    QString gameFolderText() const;
    void setGameFolderText(const QString &text);
    QString clientVersion() const;
    void setClientVersion(const QString &version);

    // --- documents and line indexes ---------------------------------------------------------------
    // The lines of mod_zarn.json and of skinLoader.json as the form holds them.
    const LineDocument &configDocument() const { return configDocument_; }
    const LineDocument &skinLoaderDocument() const { return skinLoaderDocument_; }
    // Whether the skin loader document holds a file that existed at the last read.
    bool hasSkinLoaderDocument() const { return skinLoaderDocumentLoaded_; }
    // The few changes from outside the form's handlers: the skin part rewrites its include lines,
    // a profile that could not be applied puts back what it found.
    void replaceConfigLine(int index, const QByteArray &line) override { configDocument_.replaceLine(index, line); }
    void replaceSkinLoaderLine(int index, const QByteArray &line) { skinLoaderDocument_.replaceLine(index, line); }
    void restoreSkinLoaderDocument(const LineDocument &document) { skinLoaderDocument_ = document; }
    const SettingLocations &locations() const { return locations_; }
    int lineOf(Setting s) const override { return locations_.line(s); }
    bool isLocated(Setting s) const override { return locations_.isLocated(s); }
    QByteArray configLine(int index) const override { return configDocument_.line(index); }
    // Whether the read left the setting's line as it is, its controls (or some of them) empty,
    // because its kind cannot take the value the line holds exactly.
    bool isUnread(Setting s) const { return unread_.contains(s); }
    // A whole value is about to be put into the setting's controls (a profile's): the file's text of
    // the parts the read left empty is no longer kept for it, and leaving its fields writes them,
    // changed or not, so that the line becomes that value.
    void takeWholeValue(Setting s);

    // Path of a file of the mod, from the current game folder text and client version.
    QString modFile(const QString &tail) const;
    // Path of a file of the mod in the folder the form's document was read from: a save, the
    // question about unsaved edits and the backups work there, whatever the field names by now.
    // While no document is held, the same as modFile.
    QString documentFile(const QString &tail) const;
    // Whether the form holds a document (read, or stuck after a failed read) and the field, or the
    // client version, names another folder than the one it was read from.
    bool fieldNamesAnotherFolder() const;
    // The game folder the document was read from; empty when none.
    GameFolder documentFolder() const;

    PlatformServices &services() { return services_; }
    void setSkinFeature(SkinFeature *feature) { skinFeature_ = feature; }
    void setInstallFeature(InstallFeature *feature) { installFeature_ = feature; }
    void setUnsavedEditsGuard(UnsavedEditsGuard *guard) { unsavedEditsGuard_ = guard; }

    // --- user actions (each one event of the player's) ----------------------------------------------
    // Each returns false when the event ended in an error, which it has shown in the error box.
    bool userPress(Control &control); // a button, a check box, or a click into an edit
    bool userPick(Control &list, int index); // an item picked in a drop-down list
    // The key filter: the character the edit takes, or nothing when it refuses the key.
    std::optional<QChar> userTypeKey(Control &edit, QChar character);
    bool userEditText(Control &edit, const QString &text); // the text after typing, pasting or deleting
    bool userEnter(Control &control);
    bool userLeave(Control &control);
    // One whole edit as a player makes it: into the edit, its text replaced, out again.
    bool userTypeInto(Control &edit, const QString &text);
    void userSelectTab(int index);
    // The Enter key on a control: it presses a button and, in the game folder field, the read
    // button. False when Enter means nothing there, so that the control may take it.
    bool userPressEnter(Control &control);
    // Runs one piece of work as an event of the player's: an error raised inside it is shown in
    // the error box and the state stays as reached. Returns false when an error was shown.
    bool dispatch(const std::function<void()> &work);

    // --- the buttons' work, for callers that need to know what came of it ----------------------------
    // Each runs as one event of the player's, whatever state the button is in: an error is shown in
    // the error box and ends it.
    // Reads the mod's files into the form: whether it then holds a document to edit, and whether
    // the read had anything to tell beyond it.
    ReadResult read();
    // Writes the form's two documents, each only when an edit changed it (against the lines read),
    // under the game folder's write lock; true when both went out and the form was reset, false when a
    // question was answered no, a file was missing or an error was shown. Quietly, the success box
    // ("Данные перезаписаны.") is left to the caller, whose own closing message tells of the save.
    enum class SaveBox { shown, leftToCaller };
    SaveResult save(SaveBox box = SaveBox::shown);
    // Empties the form and makes the read button usable again.
    void reset();

    // Puts a text into the help box.
    void showHelp(const QString &text);
    // Reads the skin loader file into its document (empty, with a message, when there is none).
    void loadSkinLoaderDocument(const QString &path);
    // The numbers a number setting's edits show, the empty ones left out; nothing when an edit holds
    // no number.
    std::optional<std::vector<double>> shownNumbers(Setting setting) const;
    // Which of the numbers break the setting's range; a start zoom is held to the steps shown.
    RangeVerdict rangeVerdict(Setting setting, const std::vector<double> &values) const override;
    // The range's words when the numbers a setting's edits show break its range, else nothing.
    std::optional<QString> rangeBreach(Setting setting) const;
    // The settings whose values a save would write outside their ranges, each with its range's words.
    std::vector<std::pair<Setting, QString>> breachesToWrite() const;
    // The setting's range in words, with the steps chosen at the moment for a start zoom.
    QString rangeWordsOf(Setting setting) const override;

    // The setting a settings control edits, if any.
    const Setting *settingOf(const Control &control) const;

    // --- what changed since the read, the ways back, the edit history ----------------------------
    // Whether the value of a setting, or the skin, in the window differs from the one its file held
    // at the read: a value typed and then typed back is no change, nor is the layout the read
    // puts a line into. Nothing differs while no document is read.
    bool differsFromFile(profile::ProfileKey key) const;
    // Whether any value differs; the window then holds unsaved edits.
    bool hasEdits() const { return hasEdits_; }
    // Told after each event of the player's, once the marks of what differs are up to date.
    std::function<void()> editsObserver;
    // The pack's own values, for each setting's way back to its default; null when the program
    // carries none. Set by whoever knows where the pack is.
    std::function<const profile::Profile *()> defaultValues;
    // The ways back of one setting: the value the file held at the read, and the pack's default.
    // Each is possible while a document is read, the value exists, the window can show it and it
    // is not there already; each is an edit as the player makes it, through the controls.
    bool canRevertToFile(profile::ProfileKey key) const;
    bool canRevertToDefault(profile::ProfileKey key) const;
    void revertToFile(profile::ProfileKey key);
    void revertToDefault(profile::ProfileKey key);
    // The edit history from the last read or save: each event of the player's that changed a value
    // (typing into one field counts once, up to leaving it), a way back, and the reset.
    bool canUndo() const { return historyAt_ > 0; }
    bool canRedo() const { return historyAt_ + 1 < history_.size(); }
    void undo();
    void redo();
    // The value of a setting, or the skin, that the window shows now / that the file held at the read;
    // undefined when there is none of the setting's kind.
    QJsonValue valueInWindow(profile::ProfileKey key) const;
    QJsonValue valueInFile(profile::ProfileKey key) const;

private:
    // The handlers, bound to the controls' events by bindHandlers.
    void bindHandlers();
    void prepareControls();
    void pageChanged();
    void browseFolderClicked();
    void gameFolderChanged();

    // The work of the read, save and reset buttons, which read(), save() and reset() run as one
    // event of the player's.
    ReadResult readDocument();
    SaveResult saveDocuments(SaveBox box = SaveBox::shown);
    void resetDocument();
    bool loadConfigDocument(const QString &path);
    void locateSettingLines();
    void loadControlValues();
    void enableSettingsControls();
    void resetForm();
    // The form holds a read document, or none; the save button follows.
    void setDocumentRead(bool read);

    // Switches.
    void switchToggled(Setting setting);
    void applyMasterRule(ControlId master);

    // Lists and numeric edits: a change writes the setting's line by the rule of its kind.
    void valueEdited(Setting setting);
    // The handler an event of a value control runs: its hint into the help box on the events its
    // row names, then the write when the event is one its kind writes on.
    std::function<void()> valueHandler(const ControlEntry &entry, unsigned event, bool writes);
    // Marks the setting's edits whose numbers break its range, and those of the settings whose range
    // depends on it; a breach typed by the player is named in the help box.
    void markRange(Setting setting);
    // Whether a save may write the values outside their ranges that edits put in: none, or the
    // player answers yes to the one question that lists them.
    bool mayWriteOutOfRange();
    static std::optional<QChar> numericKeyFilter(QChar key);
    // Replaces the line of a value setting, unless the setting is missing; while the value pass
    // runs, also unless the new line would change the value the file holds.
    void writeValueLine(Setting setting, const QByteArray &line) override;
    // What a number field of a pair or the zoom steps gives its line: the number it holds, or
    // the file's text the read left in place of an empty one; nothing for a field without a number.
    std::optional<QString> partToWrite(ControlId id) const override;
    // Writes the line of a setting edited in number fields when they hold numbers; otherwise keeps
    // the line and notes the setting as not written, which the save then reports.
    void writeNumberLine(Setting setting, bool fieldsHoldNumbers, const QStringList &parts) override;
    // Whether the file at path may be written: it holds what this form read or last wrote there,
    // or the player answers the question with yes.
    bool mayWriteOver(const QString &path, const std::optional<FileFingerprint> &known, const QString &question);
    // The folders of the two documents (of the document read, else of the field).
    QStringList documentFolders() const;

    PlatformServices &services_;
    std::deque<Control> controls_;
    std::array<Control *, kControlCount> byId_ {};
    QHash<QString, Control *> byName_;
    LineDocument configDocument_;
    LineDocument skinLoaderDocument_;
    bool skinLoaderDocumentLoaded_ = false;
    SettingLocations locations_;
    // Where the keys stand in configDocument, from the locate pass to the end of the value pass.
    std::unique_ptr<KeyOccurrences> occurrences_;
    bool valuePassRunning_ = false;
    // A read has filled the form with a document that can be edited and saved.
    bool documentRead_ = false;
    // Settings whose last edit left no number in a field, so their lines kept the old value.
    std::set<Setting> unwritten_;
    // The lines of values the read could not take exactly, each named once in the read's message.
    struct UnreadLine {
        Setting setting;
        int line;
        QStringList texts; // as the file has them
        UnreadReason reason;
    };
    std::vector<UnreadLine> unreadLines_;
    std::set<Setting> unread_;
    // The file's text of a pair half or zoom step the read left empty: written back as it stands
    // while the player leaves that field empty and edits another part of the setting.
    std::map<ControlId, QString> unreadParts_;
    // Value settings whose fields the player changed since the read: leaving a field writes only
    // for these, so that entering and leaving a field is no edit.
    std::set<Setting> edited_;
    // The read is putting a value into a field that its line holds already in another form.
    bool showingOnly_ = false;
    void noteUnread(Setting setting, int line, const QStringList &texts, UnreadReason reason) override;
    void keepUnreadPart(ControlId id, const QString &fileText) override;
    void showOnly(Control &edit, const QString &text) override;
    // Names the lines the read left unread, if any; false when there were some.
    bool tellUnreadLines();
    // Where the document was read from: set when a read finds mod_zarn.json, gone with the
    // document (a reset, a save that went through).
    struct DocumentPlace {
        GameFolder gameFolder;
        QString clientVersion;
        // The two documents' paths, found once at the read: each save and check asks for them.
        QString configFile;
        QString skinLoaderFile;
    };
    std::optional<DocumentPlace> documentPlace_;
    // The lines of the two files as this form last read or wrote them: a document that still holds
    // them is not written again.
    LineDocument configAsRead_;
    LineDocument skinLoaderAsRead_;
    // What the two files held when this form last read or wrote them.
    std::optional<FileFingerprint> configOnDisk_;
    std::optional<FileFingerprint> skinLoaderOnDisk_;
    // The skin selected right after the read, the one skinLoader.json names.
    QString skinAtRead_;

    // Everything an undo puts back: the documents, what the form knows of them and of the files,
    // and the state of the controls of the pages and of the save button.
    struct Snapshot {
        std::vector<Control::State> controls; // in the order of controls_, the ones kept only
        LineDocument config;
        LineDocument skinLoader;
        LineDocument configAsRead;
        LineDocument skinLoaderAsRead;
        bool skinLoaderLoaded = false;
        bool documentRead = false;
        SettingLocations locations;
        std::set<Setting> unwritten;
        std::vector<UnreadLine> unreadLines;
        std::set<Setting> unread;
        std::map<ControlId, QString> unreadParts;
        std::set<Setting> edited;
        std::optional<DocumentPlace> place;
        std::optional<FileFingerprint> configOnDisk;
        std::optional<FileFingerprint> skinLoaderOnDisk;
        QString skinAtRead;
    };
    // Whether an undo keeps the control's state: the pages' controls and the save button; not the
    // folder field, the help box, the page shown, nor the read button, which follows the field.
    static bool isKept(const Control &control);
    Snapshot snapshot() const;
    // Whether two snapshots hold the same edit: the same documents and controls.
    bool sameEdit(const Snapshot &a, const Snapshot &b) const;
    void restore(const Snapshot &snapshot);
    // After one event of the player's that began at before: a new step of the history, or more
    // typing into the field of the last one.
    void recordStep(Snapshot before, const Control *typedInto);
    void moveInHistory(int steps);
    // A read or a save: what was before is no longer there to go back to.
    void clearHistory();
    void updateEditMarks();
    void putValue(profile::ProfileKey key, const QJsonValue &value, Ranges ranges);
    // The setting's line, fields and what the read left unread of them, as the read left them.
    void putBackAsRead(Setting setting);
    // The state right after the read, or after the save that last wrote mod_zarn.json.
    std::optional<Snapshot> atRead_;
    QJsonValue defaultValue(profile::ProfileKey key) const;

    // The states from the first step's start to the last step's end, and the one on screen.
    std::deque<Snapshot> history_;
    size_t historyAt_ = 0;
    // Bumped when the history is cleared or moved in, so that the event doing it records no step.
    unsigned historyEpoch_ = 0;
    // The field the last step typed into, while that typing goes on.
    const Control *typingInto_ = nullptr;
    // The field the current event types into, for recordStep.
    const Control *eventTypesInto_ = nullptr;
    int dispatchDepth_ = 0;
    bool hasEdits_ = false;

    SkinFeature *skinFeature_ = nullptr;
    InstallFeature *installFeature_ = nullptr;
    UnsavedEditsGuard *unsavedEditsGuard_ = nullptr;
};

} // namespace zarn

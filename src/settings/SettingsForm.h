#pragma once

#include "document/GameFolder.h"
#include "document/LineDocument.h"
#include "document/SettingLocator.h"
#include "document/SettingTable.h"
#include "document/WriteLock.h"
#include "settings/Control.h"
#include "settings/ControlModel.h"
#include "settings/DocumentSession.h"
#include "settings/EditHistory.h"
#include "settings/FolderField.h"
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

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zarn {

// The window's behaviour without a display, as the Qt window and the headless companion drive it:
// the user actions below, which are the only places that catch a handler's error and show it in
// the error box, the buttons' work, the ways back and the edit history. The documents are the
// session's, the controls and what they do the control model's.
class SettingsForm final : private FolderField {
public:
    explicit SettingsForm(PlatformServices &services);
    SettingsForm(const SettingsForm &) = delete;
    SettingsForm &operator=(const SettingsForm &) = delete;

    // --- controls -------------------------------------------------------------------------------
    Control &control(ControlId id) { return model_.control(id); }
    const Control &control(ControlId id) const { return model_.control(id); }
    // The control of that name, or null: for names that come from outside (a command line, a test).
    Control *find(const QString &name) { return model_.find(name); }
    const std::deque<Control> &controls() const { return model_.controls(); }
    Control &zoomStepEdit(int slot) { return control(zoomStepControl(slot + 1)); }
    // The controls as the value types see them.
    ControlModel &controlModel() { return model_; }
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
    bool hasReadDocument() const { return model_.hasReadDocument(); }
    // The folder the game folder field names, and the client version the mod's paths are built
    // with. The field's text itself is what the player typed, kept as it is.
    GameFolder gameFolder() const override;
    void setGameFolder(const GameFolder &folder);
    QString gameFolderText() const;
    void setGameFolderText(const QString &text);
    QString clientVersion() const override;
    void setClientVersion(const QString &version);

    // --- documents and line indexes ---------------------------------------------------------------
    // The lines of mod_zarn.json and of skinLoader.json as the form holds them.
    const LineDocument &configDocument() const { return session_.configDocument(); }
    const LineDocument &skinLoaderDocument() const { return session_.skinLoaderDocument(); }
    // Whether the skin loader document holds a file that existed at the last read.
    bool hasSkinLoaderDocument() const { return session_.hasSkinLoaderDocument(); }
    // The few changes from outside the form's handlers: the skin part rewrites its include lines,
    // a profile that could not be applied puts back what it found.
    void replaceConfigLine(int index, const QByteArray &line) { session_.replaceConfigLine(index, line); }
    void replaceSkinLoaderLine(int index, const QByteArray &line) { session_.replaceSkinLoaderLine(index, line); }
    void restoreSkinLoaderDocument(const LineDocument &document) { session_.restoreSkinLoaderDocument(document); }
    const SettingLocations &locations() const { return session_.locations(); }
    int lineOf(Setting s) const { return session_.lineOf(s); }
    bool isLocated(Setting s) const { return session_.isLocated(s); }
    QByteArray configLine(int index) const { return session_.configDocument().line(index); }
    // Whether the read left the setting's line as it is, its controls (or some of them) empty,
    // because its kind cannot take the value the line holds exactly.
    bool isUnread(Setting s) const { return model_.isUnread(s); }
    // A whole value is about to be put into the setting's controls (a profile's): the file's text of
    // the parts the read left empty is no longer kept for it, and leaving its fields writes them,
    // changed or not, so that the line becomes that value.
    void takeWholeValue(Setting s) { model_.takeWholeValue(s); }

    // Path of a file of the mod, from the current game folder text and client version.
    QString modFile(const QString &tail) const { return session_.modFile(tail); }
    // Path of a file of the mod in the folder the form's document was read from: a save, the
    // question about unsaved edits and the backups work there, whatever the field names by now.
    // While no document is held, the same as modFile.
    QString documentFile(const QString &tail) const { return session_.documentFile(tail); }
    // Whether the form holds a document (read, or stuck after a failed read) and the field, or the
    // client version, names another folder than the one it was read from.
    bool fieldNamesAnotherFolder() const { return session_.fieldNamesAnotherFolder(); }
    // The game folder the document was read from; empty when none.
    GameFolder documentFolder() const { return session_.documentFolder(); }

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
    void showHelp(const QString &text) { model_.showHelp(text); }
    // Reads the skin loader file into its document (empty, with a message, when there is none).
    void loadSkinLoaderDocument(const QString &path);
    // The numbers a number setting's edits show, the empty ones left out; nothing when an edit holds
    // no number.
    std::optional<std::vector<double>> shownNumbers(Setting setting) const { return model_.shownNumbers(setting); }
    // Which of the numbers break the setting's range; a start zoom is held to the steps shown.
    RangeVerdict rangeVerdict(Setting setting, const std::vector<double> &values) const
    {
        return model_.rangeVerdict(setting, values);
    }
    // The range's words when the numbers a setting's edits show break its range, else nothing.
    std::optional<QString> rangeBreach(Setting setting) const { return model_.rangeBreach(setting); }
    // The settings whose values a save would write outside their ranges, each with its range's words.
    std::vector<std::pair<Setting, QString>> breachesToWrite() const { return model_.breachesToWrite(); }
    // The setting's range in words, with the steps chosen at the moment for a start zoom.
    QString rangeWordsOf(Setting setting) const { return model_.rangeWordsOf(setting); }

    // The setting a settings control edits, if any.
    const Setting *settingOf(const Control &control) const { return model_.settingOf(control); }

    // --- what changed since the read, the ways back, the edit history ----------------------------
    // Whether the value of a setting, or the skin, in the window differs from the one its file held
    // at the read: a value typed and then typed back is no change, nor is the layout the read
    // puts a line into. Nothing differs while no document is read.
    bool differsFromFile(profile::ProfileKey key) const { return model_.differsFromFile(key); }
    // Whether any value differs; the window then holds unsaved edits.
    bool hasEdits() const { return model_.hasEdits(); }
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
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    void undo();
    void redo();
    // The value of a setting, or the skin, that the window shows now / that the file held at the read;
    // undefined when there is none of the setting's kind.
    QJsonValue valueInWindow(profile::ProfileKey key) const { return model_.valueInWindow(key); }
    QJsonValue valueInFile(profile::ProfileKey key) const { return model_.valueInFile(key); }

private:
    // The handlers of the window's own controls, bound to their events by bindHandlers.
    void bindHandlers();
    void pageChanged();
    void browseFolderClicked();
    void gameFolderChanged();

    // The work of the read, save and reset buttons, which read(), save() and reset() run as one
    // event of the player's.
    ReadResult readDocument();
    SaveResult saveDocuments(SaveBox box = SaveBox::shown);
    void resetDocument();
    bool loadConfigDocument(const QString &path);
    // The documents and the controls back to "no document".
    void resetForm();

    void putValue(profile::ProfileKey key, const QJsonValue &value, Ranges ranges);
    QJsonValue defaultValue(profile::ProfileKey key) const;

    PlatformServices &services_;
    DocumentSession session_;
    ControlModel model_;
    EditHistory history_;
    // The field the current event types into, for the history's step.
    const Control *eventTypesInto_ = nullptr;
    int dispatchDepth_ = 0;

    SkinFeature *skinFeature_ = nullptr;
    InstallFeature *installFeature_ = nullptr;
    UnsavedEditsGuard *unsavedEditsGuard_ = nullptr;
};

} // namespace zarn

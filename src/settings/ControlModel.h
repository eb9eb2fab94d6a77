#pragma once

#include "settings/Control.h"
#include "settings/DocumentSession.h"
#include "settings/Messages.h"
#include "settings/PlatformServices.h"
#include "settings/SettingsProfile.h"
#include "settings/ValueEditor.h"

#include <QHash>
#include <QJsonValue>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zarn {

// Every control of the window as a headless model and what the controls that edit settings do:
// the switches and their masters, which controls may be used, the value fields and the lines they
// write into the session's document, the value pass of a read, the ranges, the reset of the
// controls and the marks of what differs from the file.
class ControlModel final : public ValueEditor {
public:
    ControlModel(PlatformServices &services, DocumentSession &session);
    ControlModel(const ControlModel &) = delete;
    ControlModel &operator=(const ControlModel &) = delete;

    Control &control(ControlId id) override { return *byId_[static_cast<size_t>(id)]; }
    const Control &control(ControlId id) const override { return *byId_[static_cast<size_t>(id)]; }
    // The control of that name, or null: for names that come from outside (a command line, a test).
    Control *find(const QString &name);
    const std::deque<Control> &controls() const { return controls_; }
    // The setting a settings control edits, if any.
    const Setting *settingOf(const Control &control) const;
    // Puts a text into the help box.
    void showHelp(const QString &text);

    // Whether a read has filled the controls with a document that can be edited and saved; the
    // save button follows, and documentStateChanged is told.
    bool hasReadDocument() const { return documentRead_; }
    void setDocumentRead(bool read);
    std::function<void()> documentStateChanged;

    // --- the value editor: the session's lines as the value types see them ------------------------
    QByteArray configLine(int index) const override { return session_.configDocument().line(index); }
    int lineOf(Setting s) const override { return session_.lineOf(s); }
    bool isLocated(Setting s) const override { return session_.isLocated(s); }
    void replaceConfigLine(int index, const QByteArray &line) override { session_.replaceConfigLine(index, line); }
    // Replaces the line of a value setting, unless the setting is missing; while the value pass
    // runs, also unless the new line would change the value the file holds.
    void writeValueLine(Setting setting, const QByteArray &line) override;
    void writeNumberLine(Setting setting, bool fieldsHoldNumbers, const QStringList &parts) override;
    std::optional<QString> partToWrite(ControlId id) const override;
    void showOnly(Control &edit, const QString &text) override;
    void noteUnread(Setting setting, int line, const QStringList &texts, UnreadReason reason) override;
    void keepUnreadPart(ControlId id, const QString &fileText) override;
    // Which of the numbers break the setting's range; a start zoom is held to the steps shown.
    RangeVerdict rangeVerdict(Setting setting, const std::vector<double> &values) const override;
    // The setting's range in words, with the steps chosen at the moment for a start zoom.
    QString rangeWordsOf(Setting setting) const override;

    // --- the read -------------------------------------------------------------------------------------
    // Forgets what the last read and edits noted of the values: the lines left unread, the parts
    // kept, the fields edited or left without a number.
    void clearValueNotes();
    // Puts each setting's value from its line into its controls; setting a control runs its
    // handlers as a player's change would.
    void readValues();
    // Enables the controls of the settings the read located, and the save button.
    void enableSettingsControls();
    // Names the lines the read left unread, if any; false when there were some.
    bool tellUnreadLines();
    // Whether the read left the setting's line as it is, its controls (or some of them) empty,
    // because its kind cannot take the value the line holds exactly.
    bool isUnread(Setting s) const { return notes_.unread.contains(s); }
    // A whole value is about to be put into the setting's controls: the file's text of the parts
    // the read left empty is no longer kept for it, and leaving its fields writes them.
    void takeWholeValue(Setting s);
    // The skin the list shows right after a read, the one skinLoader.json names.
    void noteSkinAtRead() { skinAtRead_ = control(ControlId::skinLoader).selectedText(); }
    void forgetSkinAtRead() { skinAtRead_.clear(); }
    // Every control of the tab pages back to its state without a document.
    void resetControls();

    // --- ranges ---------------------------------------------------------------------------------------
    // The numbers a number setting's edits show, the empty ones left out; nothing when an edit holds
    // no number.
    std::optional<std::vector<double>> shownNumbers(Setting setting) const;
    // The range's words when the numbers a setting's edits show break its range, else nothing.
    std::optional<QString> rangeBreach(Setting setting) const;
    // The settings whose values a save would write outside their ranges, each with its range's words.
    std::vector<std::pair<Setting, QString>> breachesToWrite() const;
    // Whether a save may write the values outside their ranges that edits put in: none, or the
    // player answers yes to the one question that lists them.
    bool mayWriteOutOfRange();

    // --- what differs from the file -------------------------------------------------------------------
    // Settings whose last edit left no number in a field, so their lines kept the old value.
    const std::set<Setting> &unwritten() const { return notes_.unwritten; }
    QJsonValue valueInWindow(profile::ProfileKey key) const;
    QJsonValue valueInFile(profile::ProfileKey key) const;
    bool differsFromFile(profile::ProfileKey key) const;
    bool hasEdits() const { return hasEdits_; }
    // Marks each control that shows a value differing from the file, and its tab.
    void updateEditMarks();
    // After the file's value was put back into the setting's fields: the line goes back as the file
    // has it, so that a save leaves it as it was.
    void keepFileLine(Setting setting, const QJsonValue &fileValue);

    // What the read and the edits noted of the values, beside what the controls show.
    struct UnreadLine {
        Setting setting;
        int line;
        QStringList texts; // as the file has them
        UnreadReason reason;
    };
    struct ValueNotes {
        // Settings whose last edit left no number in a field, so their lines kept the old value.
        std::set<Setting> unwritten;
        // The lines of values the read could not take exactly, each named once in the read's message.
        std::vector<UnreadLine> unreadLines;
        std::set<Setting> unread;
        // The file's text of a pair half or zoom step the read left empty: written back as it stands
        // while the player leaves that field empty and edits another part of the setting.
        std::map<ControlId, QString> unreadParts;
        // Value settings whose fields the player changed since the read: leaving a field writes only
        // for these, so that entering and leaving a field is no edit.
        std::set<Setting> edited;
    };
    // Everything an undo puts back of the controls and of what was noted of the values.
    struct State {
        std::vector<Control::State> controls; // in the order of controls(), the ones kept only
        bool documentRead = false;
        ValueNotes notes;
        QString skinAtRead;
    };
    State state() const;
    // Puts the state back, turning to the page of the first control it changes.
    void restore(const State &state);
    // The setting's line, fields and what the read left unread of them, as they were at the read.
    void putBackAsRead(Setting setting, const State &atRead);

private:
    // Whether an undo keeps the control's state: the pages' controls and the save button; not the
    // folder field, the help box, the page shown, nor the read button, which follows the field.
    static bool isKept(const Control &control);
    void prepareControls();
    void bindSettingHandlers();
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
    static std::optional<QChar> numericKeyFilter(QChar key);
    // The steps a start zoom is held to, as their edits show them; none for any other range.
    std::vector<double> stepsOf(const ValueRange &range) const;
    // The value a located setting's line holds in the document, as a profile carries it.
    QJsonValue valueOfLineIn(const LineDocument &document, Setting setting) const;

    PlatformServices &services_;
    DocumentSession &session_;
    std::deque<Control> controls_;
    std::array<Control *, kControlCount> byId_ {};
    QHash<QString, Control *> byName_;
    bool valuePassRunning_ = false;
    bool documentRead_ = false;
    ValueNotes notes_;
    // The read is putting a value into a field that its line holds already in another form.
    bool showingOnly_ = false;
    QString skinAtRead_;
    bool hasEdits_ = false;
};

} // namespace zarn

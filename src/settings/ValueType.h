#pragma once

#include "document/SettingTable.h"
#include "settings/ControlTable.h"
#include "settings/ValueEditor.h"
#include "settings/ValueInput.h"

#include <QJsonValue>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zarn {

// Whether a value outside its setting's range is refused: always for what a player brings in, not
// for the values a player's own file held, which an install carries over as they were.
enum class Ranges { held, waived };

// When a setting's controls write its line.
enum class ValueWrites {
    onTick, // a check box: each tick or untick swaps the line's word
    onChange, // lists at a pick, edits at each change of text and when left again
    onLeave, // edits typed one after the other, written when each is left
};

// One kind of setting value: how it is read from its line into its controls, written back from them
// by its row's template, carried in a profile, taken from one, and refused in words. One object of
// each kind serves every setting of that kind; the row gives what sets one setting apart.
class ValueType {
public:
    virtual ~ValueType() = default;

    virtual ValueWrites writes() const { return ValueWrites::onChange; }
    // The controls that show a value of this kind, all of one kind, one to each part of the value in
    // the order of the parts.
    virtual ControlKind controlKind() const = 0;
    virtual std::vector<ValuePart> parts() const { return {ValuePart::Whole}; }
    // The switches are read after every other value, each tick running its handler.
    virtual bool isSwitch() const { return false; }
    // Whether each line holding the key is read in turn; a type that reads its one located line says no.
    virtual bool readsEveryLine(const SettingRow &) const { return true; }

    // Puts the value of the line at index into the setting's controls, as the file's own editor
    // does (its odd cuts included). Throws ConversionError where that editor would stop.
    virtual void readLine(ValueEditor &form, const SettingRow &row, int index) const = 0;
    // After readLine: a value the controls show as another value than the line holds is cleared from
    // them and noted; a value they show exactly is shown without rewriting the line.
    virtual void keepExact(ValueEditor &form, const SettingRow &row, int index) const;

    // Rewrites the setting's line from what its controls hold, when they hold a value.
    virtual void writeFromControls(ValueEditor &form, const SettingRow &row) const = 0;

    // The value a line holds, as a profile carries it; undefined when it carries none.
    virtual QJsonValue valueOfLine(const QByteArray &line, const SettingRow &row) const;
    // Whether a JSON value is one of this kind (a profile's value may still be out of range).
    virtual bool isOfKind(const QJsonValue &value) const = 0;
    // How the controls would take a value, or why they cannot; nothing changes until act runs.
    virtual ValueInput inputFor(
        ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges ranges) const = 0;

    // The pick of the list's item of that text as a player makes it, or the refusal when the list
    // has no such item.
    static ValueInput pickItem(Control &list, const QString &itemText, const QString &refusal);
    // The text between the first '[' after the key and the next ']', or the rest of the line when
    // none closes it; nothing when no bracket follows the key. closed tells whether a ']' ended it.
    static std::optional<QByteArray> bracketAfterKey(
        const QByteArray &line, const QByteArray &key, bool *closed = nullptr);

protected:
    // Typing as a player does it, with the events it sets off (a pick is Control::pick).
    static void type(Control &edit, const QString &text);
    // A finite number JSON can write, and a whole one the edits can hold.
    static bool isFiniteNumber(const QJsonValue &value);
    // A list of such numbers, as a line of several number edits holds them.
    static bool isNumberList(const QJsonValue &value);
    static std::optional<int> wholeNumber(const QJsonValue &value);
    static std::optional<QStringList> wholeNumbers(const QJsonValue &value);
    static bool withinRange(const ValueEditor &form, const SettingRow &row, const QStringList &numbers, Ranges ranges);
    // The text after the line's key, as the file has it.
    static QByteArray valueText(ValueEditor &form, const SettingRow &row, int index);
    // A list writes the item it shows; none shows when the file held no value it knows.
    static void writeShownItem(ValueEditor &form, const SettingRow &row);
    // Leaves a value the controls cannot show exactly out of them: every control of the setting
    // empty (lists show no item, edits no text), the line noted with the file's text.
    static void leaveUnread(
        ValueEditor &form, const SettingRow &row, int index, const QByteArray &fileText, UnreadReason reason);
    // For settings of several number edits: an edit showing a text that is no number is emptied,
    // its text kept for the line, and the line noted.
    static void keepNumberEdits(ValueEditor &form, const SettingRow &row, int index);
};

// The members each value type defines, declared once for all of them.
#define ZARN_VALUE_TYPE_MEMBERS                                                                                        \
    void readLine(ValueEditor &form, const SettingRow &row, int index) const override;                                 \
    void writeFromControls(ValueEditor &form, const SettingRow &row) const override;                                   \
    bool isOfKind(const QJsonValue &value) const override;                                                             \
    ValueInput inputFor(ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges ranges)              \
        const override;

// The type of a setting's value, by its row's kind.
const ValueType &valueTypeOf(Setting setting);

} // namespace zarn

/*
 * Holds what the value kinds share, and the lookup that hands each setting the one object serving
 * its kind. On a read, text goes from a line into the controls, and whatever they cannot show is
 * taken out of them again and noted on the form. For a value brought from outside, the JSON checks
 * come first and yield a ValueInput, whose action alone touches the controls. These helpers keep
 * no state between calls: what they change lies in the form and its controls.
 */
#include "settings/ValueType.h"

#include "document/TextRules.h"
#include "settings/ListNumberValue.h"
#include "settings/ListWordValue.h"
#include "settings/PairValue.h"
#include "settings/SettingControls.h"
#include "settings/SwitchValue.h"
#include "settings/TenthsValue.h"
#include "settings/WholeNumberValue.h"
#include "settings/ZoomStepsValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace zarn {

// A kind that does not override this leaves the controls just as readLine filled them, with
// nothing noted.
void ValueType::keepExact(ValueEditor &, const SettingRow &, int) const { }

QJsonValue ValueType::valueOfLine(const QByteArray &line, const SettingRow &row) const
{
    // The JSON after the key's colon; a default-made QJsonValue is null, which a profile would
    // write as a value, so anything else is undefined.
    QJsonParseError error {};
    // The brackets make a bare value such as 5 or "x" an array, since QJsonDocument takes only an
    // array or object at the top.
    const QJsonDocument parsed
        = QJsonDocument::fromJson('[' + text::settingValueText(line, keyText(row.setting)) + ']', &error);
    // An empty text parses without error as [] and "1, 2" as two items, so the size is tested as
    // well.
    if (error.error != QJsonParseError::NoError || parsed.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    const QJsonValue value = parsed.array().at(0);
    return isOfKind(value) ? value : QJsonValue(QJsonValue::Undefined);
}

// The controls are reached directly, so that a value whose control is disabled by its master switch
// still arrives: the file holds that value whatever the master says.
void ValueType::type(Control &edit, const QString &text)
{
    // Handlers may be unset, hence the tests. Leaving the edit matters: kinds with
    // ValueWrites::onLeave write their line only then.
    if (edit.focusEntered)
        edit.focusEntered();
    edit.setText(text);
    if (edit.focusLeft)
        edit.focusLeft();
}

ValueInput ValueType::pickItem(Control &list, const QString &itemText, const QString &refusal)
{
    const qsizetype index = list.items().indexOf(itemText);
    // The match is exact and case-sensitive; indexOf gives -1 when no item has the text.
    if (index < 0)
        return ValueInput::refused(refusal);
    // The action holds the list by reference and an index found now, so the list must outlive it
    // and keep its items in place until it runs.
    return {{}, [&list, index] { list.pick(static_cast<int>(index)); }};
}

bool ValueType::isFiniteNumber(const QJsonValue &value)
{
    // A line may hold a number too large for a double (1e999), which JSON would write as null.
    return value.isDouble() && std::isfinite(value.toDouble());
}

bool ValueType::isNumberList(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    const QJsonArray items = value.toArray();
    // An empty array passes, as all_of is true for no items.
    return std::all_of(items.begin(), items.end(), [](const QJsonValue &item) { return isFiniteNumber(item); });
}

std::optional<int> ValueType::wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The bounds are those of int and must be tested before the cast, which is undefined outside
    // them. So 3.0 gives 3, while 2.5 and 2147483648 give nothing.
    if (!std::isfinite(number) || number != std::floor(number) || number < -2147483648.0 || number > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<QStringList> ValueType::wholeNumbers(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue &item : value.toArray()) {
        const std::optional<int> number = wholeNumber(item);
        // One bad item refuses the whole list: [1, 2.5] gives nothing rather than a shortened [1].
        if (!number)
            return std::nullopt;
        texts << QString::number(*number);
    }
    return texts;
}

bool ValueType::withinRange(const ValueEditor &form, const SettingRow &row, const QStringList &numbers, Ranges ranges)
{
    if (ranges == Ranges::waived)
        return true;
    std::vector<double> values;
    for (const QString &number : numbers)
        values.push_back(number.toDouble());
    // For a oneOfSteps row the form judges against the steps its edits show at this moment, so the
    // answer can change with them.
    return form.rangeVerdict(row.setting, values).holds;
}

QByteArray ValueType::valueText(ValueEditor &form, const SettingRow &row, int index)
{
    return text::settingValueText(form.configLine(index), keyText(row.setting));
}

std::optional<QByteArray> ValueType::bracketAfterKey(const QByteArray &line, const QByteArray &key, bool *closed)
{
    const qsizetype keyAt = line.indexOf(key);
    const qsizetype open = line.indexOf('[', keyAt < 0 ? 0 : keyAt);
    if (open < 0)
        return std::nullopt;
    const qsizetype close = line.indexOf(']', open + 1);
    if (closed)
        *closed = close >= 0;
    // With "z": [1,2] the brackets stand at 5 and 9, so three bytes from 6 are taken: 1,2. The
    // first ']' ends the text, even inside a nested list.
    return close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
}

void ValueType::writeShownItem(ValueEditor &form, const SettingRow &row)
{
    const Control &list = form.control(controlsOfSetting(row.setting).front());
    // Without a picked item there is no text to write, and the line keeps what the file held.
    if (list.itemIndex() >= 0)
        form.writeValueLine(row.setting, settingLine(row.setting, {list.selectedText()}));
}

void ValueType::leaveUnread(
    ValueEditor &form, const SettingRow &row, int index, const QByteArray &fileText, UnreadReason reason)
{
    form.noteUnread(row.setting, index, {QString::fromUtf8(fileText)}, reason);
    for (const ControlId id : controlsOfSetting(row.setting)) {
        Control &part = form.control(id);
        if (part.kind() == ControlKind::ComboBox)
            part.setItemIndex(-1);
        else
            part.setText(QString());
    }
}

void ValueType::keepNumberEdits(ValueEditor &form, const SettingRow &row, int index)
{
    const std::vector<ControlId> parts = controlsOfSetting(row.setting);
    QStringList texts;
    for (const ControlId id : parts)
        if (const QString shown = form.control(id).text(); !shown.isEmpty() && !text::isNumber(shown))
            texts << shown;
    // The texts are gathered first because noteUnread replaces an earlier note of the same line;
    // noting edit by edit would keep only the last. Edits showing 1, x and y give one note with x
    // and y, and the 1 stays.
    if (texts.isEmpty())
        return;
    form.noteUnread(row.setting, index, texts, UnreadReason::notNumber);
    for (const ControlId id : parts)
        if (const QString shown = form.control(id).text(); !shown.isEmpty() && !text::isNumber(shown)) {
            // Kept before the edit is emptied, since a change of text can set off a write that
            // needs the kept part.
            form.keepUnreadPart(id, shown);
            form.control(id).setText(QString());
        }
}

const ValueType &valueTypeOf(Setting setting)
{
    static const SwitchValue switches;
    static const ListWordValue words;
    static const ListNumberValue items;
    static const TenthsValue tenths;
    static const WholeNumberValue wholes;
    static const PairValue pairs;
    static const ZoomStepsValue steps;
    // In the order of ValueKind.
    static const ValueType *const types[] = {&switches, &words, &items, &tenths, &wholes, &pairs, &steps};
    // This checks the count only; two entries swapped would still compile and give settings the
    // wrong type.
    static_assert(std::size(types) == kValueKinds);
    return *types[static_cast<size_t>(valueKindOf(setting))];
}

} // namespace zarn

/*
 * Ties a setting that holds a whole number to a list of numbers. Reading a line takes a number as
 * a position in the list, while keepExact and inputFor look for the item by its text. Writing goes
 * by the item shown.
 */
#include "settings/ListNumberValue.h"

#include "document/TextRules.h"
#include "settings/SettingControls.h"

namespace zarn {

void ListNumberValue::readLine(ValueEditor &form, const SettingRow &row, int index) const
{
    const QByteArray line = form.configLine(index);
    Control &list = form.control(controlsOfSetting(row.setting).front());
    // A last character of 3 picks index 2, the third item; the other cut takes its number as the
    // index itself, so 3 picks the fourth.
    if (row.read == ValueRead::LastCharacterItem)
        list.setItemIndex(text::toWholeNumber(text::lastChar(line)) - 1);
    else
        list.setItemIndex(text::toWholeNumber(text::numberFilter(line)));
}

void ListNumberValue::keepExact(ValueEditor &form, const SettingRow &row, int index) const
{
    // The cuts above see the whole line, so that a comment's digits would pick another item than the
    // value: a whole number picks its own item, anything else none.
    const QByteArray value = valueText(form, row, index);
    if (!text::isNumber(value))
        return leaveUnread(form, row, index, value, UnreadReason::notNumber);
    if (!text::isWholeNumber(QString::fromLatin1(value)))
        return leaveUnread(form, row, index, value, UnreadReason::notWhole);
    Control &list = form.control(controlsOfSetting(row.setting).front());
    bool ok = false;
    // The conversion also fails for a number beyond the range of int; that, like a number no item
    // spells, ends as index -1.
    const int number = value.toInt(&ok);
    list.setItemIndex(ok ? static_cast<int>(list.items().indexOf(QString::number(number))) : -1);
}

void ListNumberValue::writeFromControls(ValueEditor &form, const SettingRow &row) const
{
    writeShownItem(form, row);
}

bool ListNumberValue::isOfKind(const QJsonValue &value) const
{
    return isFiniteNumber(value);
}

ValueInput ListNumberValue::inputFor(ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges) const
{
    Control &list = form.control(controlsOfSetting(row.setting).front());
    // The list must already hold its items, since constFirst and constLast need a list that is not
    // empty.
    const QString refusal = texts::takesWholeBetween.arg(list.items().constFirst(), list.items().constLast());
    const std::optional<int> number = wholeNumber(value);
    return number ? pickItem(list, QString::number(*number), refusal) : ValueInput::refused(refusal);
}

} // namespace zarn

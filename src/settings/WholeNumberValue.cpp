#include "settings/WholeNumberValue.h"

#include "document/TextRules.h"
#include "settings/SettingControls.h"

#include <algorithm>

namespace zarn {

namespace {

// A row whose line writes a decimal part of its own is read up to the dot and takes whole numbers.
bool takesWholeOnly(const SettingRow &row)
{
    return row.read == ValueRead::WholePart;
}

} // namespace

void WholeNumberValue::readLine(ValueEditor &form, const SettingRow &row, int index) const
{
    QByteArray number = text::numberFilter(form.configLine(index));
    if (takesWholeOnly(row))
        if (const qsizetype dot = number.indexOf('.'); dot >= 0)
            number.truncate(dot);
    form.control(controlsOfSetting(row.setting).front()).setText(QString::fromLatin1(number));
}

void WholeNumberValue::keepExact(ValueEditor &form, const SettingRow &row, int index) const
{
    // The number filter sees the whole line, so that a comment's digits or a minus sign would show
    // another number than the value: a value the kind takes shows as the line holds it.
    const QByteArray value = valueText(form, row, index);
    if (!text::isNumber(value))
        return leaveUnread(form, row, index, value, UnreadReason::notNumber);
    QString exact = QString::fromLatin1(value);
    if (const qsizetype dot = exact.indexOf(QLatin1Char('.')); takesWholeOnly(row) && dot >= 0) {
        if (!std::all_of(value.begin() + dot + 1, value.end(), [](char c) { return c == '0'; }))
            return leaveUnread(form, row, index, value, UnreadReason::notWhole);
        exact.truncate(dot);
    }
    Control &edit = form.control(controlsOfSetting(row.setting).front());
    if (edit.text() != exact)
        form.showOnly(edit, exact);
}

void WholeNumberValue::writeFromControls(ValueEditor &form, const SettingRow &row) const
{
    const QString &value = form.control(controlsOfSetting(row.setting).front()).text();
    form.writeNumberLine(
        row.setting, takesWholeOnly(row) ? text::isWholeNumber(value) : text::isNumber(value), {value});
}

bool WholeNumberValue::isOfKind(const QJsonValue &value) const
{
    return isFiniteNumber(value);
}

ValueInput WholeNumberValue::inputFor(
    ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges ranges) const
{
    const std::optional<int> number = wholeNumber(value);
    if (!number || !withinRange(form, row, {QString::number(*number)}, ranges))
        return ValueInput::refused(texts::takes + form.rangeWordsOf(row.setting));
    Control &edit = form.control(controlsOfSetting(row.setting).front());
    return {{}, [&edit, number] { type(edit, QString::number(*number)); }};
}

} // namespace zarn

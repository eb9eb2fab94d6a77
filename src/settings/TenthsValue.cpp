/*
 * Carries a number such as 2.5 between a configuration line or a profile value and two lists, one
 * for each digit. Reading shows the digits by their position, and keepExact notes a line that the
 * lists cannot show exactly. Writing uses the two list positions themselves as the digits.
 */
#include "settings/TenthsValue.h"

#include "document/TextRules.h"
#include "settings/SettingControls.h"

#include <algorithm>
#include <cmath>

namespace zarn {

void TenthsValue::readLine(ValueEditor &form, const SettingRow &row, int index) const
{
    // The first and third character of the number, one after the other, so that the seconds show
    // even when the tenths cannot be read.
    const QByteArray number = text::numberFilter(form.configLine(index));
    const std::vector<ControlId> lists = controlsOfSetting(row.setting);
    form.control(lists.at(0)).setItemIndex(text::toWholeNumber(number.left(1)));
    form.control(lists.at(1)).setItemIndex(text::toWholeNumber(number.mid(2, 1)));
}

// The length is tested first because the looks at index 1 and from index 3 need three characters.
// So 2.5 and 2.50 pass, while 2, 12.5 and 2.55 are noted as not tenths.
void TenthsValue::keepExact(ValueEditor &form, const SettingRow &row, int index) const
{
    const QByteArray value = valueText(form, row, index);
    if (!text::isNumber(value))
        return leaveUnread(form, row, index, value, UnreadReason::notNumber);
    // One digit of seconds, one of tenths, any zeros after them.
    const bool tenths = value.size() >= 3 && value.at(1) == '.'
        && std::all_of(value.begin() + 3, value.end(), [](char c) { return c == '0'; });
    if (!tenths)
        leaveUnread(form, row, index, value, UnreadReason::notTenths);
}

void TenthsValue::writeFromControls(ValueEditor &form, const SettingRow &row) const
{
    const std::vector<ControlId> lists = controlsOfSetting(row.setting);
    const int seconds = form.control(lists.at(0)).itemIndex();
    const int tenths = form.control(lists.at(1)).itemIndex();
    // A list with a negative index has no digit to give, so the line stays as it is.
    if (seconds >= 0 && tenths >= 0)
        form.writeValueLine(row.setting, settingLine(row.setting, {QString::number(seconds), QString::number(tenths)}));
}

bool TenthsValue::isOfKind(const QJsonValue &value) const
{
    return isFiniteNumber(value);
}

ValueInput TenthsValue::inputFor(ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges) const
{
    if (!value.isDouble())
        return ValueInput::refused(texts::takesTenths);
    const double tenths = value.toDouble() * 10;
    // Whole tenths from 0 to 99 pass, with a small allowance for binary rounding: 2.5 gives 25,
    // while 2.55 gives 25.5 and is refused.
    if (!std::isfinite(tenths) || std::fabs(tenths - std::round(tenths)) > 1e-6 || tenths < -0.5 || tenths > 99.5)
        return ValueInput::refused(texts::takesTenths);
    const int whole = static_cast<int>(std::lround(tenths));
    const std::vector<ControlId> lists = controlsOfSetting(row.setting);
    Control &seconds = form.control(lists.at(0));
    Control &fraction = form.control(lists.at(1));
    // 25 picks 2 and 5. The lists change only when this is called, and it holds them by reference,
    // so they must outlive it.
    return {{}, [&seconds, &fraction, whole] {
                seconds.pick(whole / 10);
                fraction.pick(whole % 10);
            }};
}

} // namespace zarn

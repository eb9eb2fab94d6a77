// Lists and numeric edits: each change writes its setting's whole line from the line template.
#include "document/TextRules.h"
#include "settings/SettingsForm.h"

namespace zarn {

// All line writes of these handlers end here, whether a player's edit or the read set them off.
// The new line comes whole from the template, so whatever the old line holds before the key is
// carried over; without that, another entry sharing the line would be lost.
void SettingsForm::writeValueLine(Setting setting, const QByteArray &newLine)
{
    if (!isLocated(setting))
        return;
    const int index = lineOf(setting);
    const QByteArray oldLine = configDocument_.line(index);
    // The read itself may put a line into template form but never change the value it holds.
    if (valuePassRunning_ && !text::sameSettingValue(oldLine, newLine, keyText(setting)))
        return;
    configDocument_.replaceLine(index, text::keepTextBeforeKey(oldLine, newLine, keyText(setting)));
}

// Both numbers sit on one line, so one bad half holds back the whole pair: with 2 and "abc" the
// line keeps its old two values. The read fills the first edit before the second, so a handler may
// also run here with a half-read pair, which must not reach the line.
void SettingsForm::writePair(Setting setting, const QString &first, const QString &second)
{
    writeNumberLine(setting, text::isNumber(first) && text::isNumber(second), {first, second});
}

// Text that is not a number leaves the line at its last written value and records the setting in
// unwritten_; the next valid text takes it out again.
void SettingsForm::writeNumberLine(Setting setting, bool fieldsHoldNumbers, const QStringList &parts)
{
    if (!fieldsHoldNumbers) {
        // While the read is filling the edits, incomplete text is a passing state and not a
        // player's mistake, so it is not recorded.
        if (!valuePassRunning_ && isLocated(setting))
            unwritten_.insert(setting);
        return;
    }
    unwritten_.erase(setting);
    writeValueLine(setting, settingLine(setting, parts));
}

void SettingsForm::playersPanelStateChanged()
{
    const Control &list = control(ControlId::playersPanelState);
    // The read selects each item whose text the line contains, so a shorter item can be selected
    // briefly before the right one; writeValueLine keeps such an item out of the line.
    if (list.itemIndex() >= 0)
        writeValueLine(Setting::playersPanelState, settingLine(Setting::playersPanelState, {list.selectedText()}));
}

void SettingsForm::playersPanelStateClicked()
{
    showHelp(control(ControlId::playersPanelState).hint());
}

void SettingsForm::zoomStepLeft()
{
    QStringList steps;
    bool numbers = true;
    // Empty edits are skipped and close up: "2", "", "8" gives "2,8". One non-number holds back
    // the whole list, while twenty empty edits still count as valid and write an empty list.
    for (int slot = 0; slot < 20; ++slot)
        if (const QString &step = zoomStepEdit(slot).text(); !step.isEmpty()) {
            steps << step;
            numbers = numbers && text::isNumber(step);
        }
    writeNumberLine(Setting::zoomXSteps, numbers, {steps.join(QLatin1Char(','))});
}

void SettingsForm::zoomStepClicked()
{
    showHelp(control(ControlId::zoomX).hint());
}

std::optional<QChar> SettingsForm::numericKeyFilter(QChar key)
{
    // Code 8 is the backspace, which must pass or typed text could not be deleted. A minus passes
    // at any position, and a dot is refused.
    const char16_t code = key.unicode();
    if (code == 8 || code == u'-' || (code >= u'0' && code <= u'9'))
        return key;
    return std::nullopt;
}

void SettingsForm::arcadeScrollChanged()
{
    Control &list = control(ControlId::arcadeScroll);
    showHelp(list.hint());
    // An index of -1 means nothing is selected, as after reading a file without this setting, and
    // there is no text to write.
    if (list.itemIndex() >= 0)
        writeValueLine(Setting::arcadeScroll, settingLine(Setting::arcadeScroll, {list.selectedText()}));
}

void SettingsForm::arcadeScrollEntered()
{
    showHelp(control(ControlId::arcadeScroll).hint());
}

void SettingsForm::arcadeDistanceEdited()
{
    showHelp(control(ControlId::arcadeDistanceMin).hint());
    writePair(Setting::arcadeDistance, control(ControlId::arcadeDistanceMin).text(),
        control(ControlId::arcadeDistanceMax).text());
}

void SettingsForm::artilleryDistanceEdited()
{
    showHelp(control(ControlId::artilleryDistanceMin).hint());
    writePair(Setting::artilleryDistance, control(ControlId::artilleryDistanceMin).text(),
        control(ControlId::artilleryDistanceMax).text());
}

void SettingsForm::sixthSenseDurationChanged()
{
    const Control &seconds = control(ControlId::sixthSenseDurationSeconds);
    const Control &tenths = control(ControlId::sixthSenseDurationTenths);
    showHelp(seconds.hint());
    // The item indexes are themselves the digits: 2 and 5 stand for the 2.5 that the read splits
    // into the same two indexes. Both lists need a selection, or half a number would be written.
    if (seconds.itemIndex() >= 0 && tenths.itemIndex() >= 0)
        writeValueLine(Setting::sixthSenseDuration,
            settingLine(Setting::sixthSenseDuration,
                {QString::number(seconds.itemIndex()), QString::number(tenths.itemIndex())}));
}

void SettingsForm::heightOffsetChanged()
{
    const QString &value = control(ControlId::heightOffset).text();
    // The read shows just the part before the dot, so 1.5 appears as 1. The value check in
    // writeValueLine keeps the 1.5 in the file until the player edits the field.
    writeNumberLine(Setting::heightOffset, text::isWholeNumber(value), {value});
}

void SettingsForm::heightOffsetEntered()
{
    showHelp(control(ControlId::heightOffset).hint());
}

void SettingsForm::defaultZoomValueChanged()
{
    const QString &value = control(ControlId::defaultZoomValue).text();
    writeNumberLine(Setting::defaultZoomValue, text::isNumber(value), {value});
}

void SettingsForm::defaultZoomValueClicked()
{
    showHelp(control(ControlId::defaultZoomValue).hint());
}

void SettingsForm::equipKeyChanged()
{
    const Control &list = control(ControlId::equipKey);
    if (list.itemIndex() >= 0)
        writeValueLine(Setting::equipKey, settingLine(Setting::equipKey, {list.selectedText()}));
}

void SettingsForm::equipKeyEntered()
{
    showHelp(control(ControlId::equipKey).hint());
}

void SettingsForm::arcadeEdited()
{
    writePair(Setting::arcade, control(ControlId::arcadeX).text(), control(ControlId::arcadeY).text());
}

void SettingsForm::sniperEdited()
{
    writePair(Setting::sniper, control(ControlId::sniperX).text(), control(ControlId::sniperY).text());
}

void SettingsForm::daysToBeSavedChanged()
{
    const QString &value = control(ControlId::daysToBeSaved).text();
    writeNumberLine(Setting::daysToBeSaved, text::isNumber(value), {value});
}

void SettingsForm::hourOffsetChanged()
{
    const int hour = control(ControlId::hourOffset).itemIndex();
    // The index is written, not the item's text, because the read uses the line's number as the
    // index.
    if (hour >= 0)
        writeValueLine(Setting::hourOffset, settingLine(Setting::hourOffset, {QString::number(hour)}));
}

} // namespace zarn

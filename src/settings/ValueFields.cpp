// Lists and numeric edits: each change writes its setting's whole line from the line template.
#include "document/LineTemplates.h"
#include "document/TextRules.h"
#include "settings/SettingsForm.h"

#include <QRegularExpression>

namespace zarn {

namespace {

// What the single-value edits accept as a number: the line keeps its value until the edit holds one.
bool isWholeNumber(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+$"));
    return pattern.match(text).hasMatch();
}

bool isNumber(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return pattern.match(text).hasMatch();
}

} // namespace

void SettingsForm::writeValueLine(Setting setting, const QByteArray &newLine)
{
    if (!isLocated(setting))
        return;
    const int index = lineOf(setting);
    const QByteArray oldLine = ConfigDocument.line(index);
    // The read itself may put a line into template form but never change the value it holds.
    if (valuePassRunning_ && !text::sameSettingValue(oldLine, newLine, keyText(setting)))
        return;
    ConfigDocument.replaceLine(index, text::keepTextBeforeKey(oldLine, newLine, keyText(setting)));
}

void SettingsForm::writePair(Setting setting, const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return;
    switch (setting) {
    case Setting::arcadeDistance:
        writeValueLine(setting, templates::arcadeDistance(first, second));
        break;
    case Setting::artilleryDistance:
        writeValueLine(setting, templates::artilleryDistance(first, second));
        break;
    case Setting::arcade:
        writeValueLine(setting, templates::arcade(first, second));
        break;
    case Setting::sniper:
        writeValueLine(setting, templates::sniper(first, second));
        break;
    default:
        break;
    }
}

void SettingsForm::playersPanelStateChange()
{
    const int item = control(QStringLiteral("playersPanelState")).itemIndex();
    if (item >= 0 && item < 5)
        writeValueLine(Setting::playersPanelState, templates::playersPanelState(item));
}

void SettingsForm::playersPanelStateClick()
{
    ShowHelp(control(QStringLiteral("playersPanelState")).hint());
}

void SettingsForm::zoomXSteps1Exit()
{
    QStringList steps;
    for (Control *edit : zoomStepEdits_)
        if (!edit->text().isEmpty())
            steps << edit->text();
    writeValueLine(Setting::zoomXSteps, templates::zoomXSteps(steps.join(QLatin1Char(','))));
}

void SettingsForm::zoomXSteps1Click()
{
    ShowHelp(control(QStringLiteral("zoomX")).hint());
}

QChar SettingsForm::zoomXSteps1KeyPress(QChar key)
{
    const char16_t code = key.unicode();
    if (code == 8 || code == u'-' || (code >= u'0' && code <= u'9'))
        return key;
    return QChar(3);
}

void SettingsForm::arcadeScrollChange()
{
    Control &list = control(QStringLiteral("arcadeScroll"));
    ShowHelp(list.hint());
    if (list.itemIndex() >= 0)
        writeValueLine(Setting::arcadeScroll, templates::arcadeScroll(list.selectedText()));
}

void SettingsForm::arcadeScrollClick()
{
    ShowHelp(control(QStringLiteral("arcadeScroll")).hint());
}

void SettingsForm::Edit1Exit()
{
    ShowHelp(control(QStringLiteral("Edit1")).hint());
    writePair(
        Setting::arcadeDistance, control(QStringLiteral("Edit1")).text(), control(QStringLiteral("Edit2")).text());
}

void SettingsForm::Edit3Exit()
{
    ShowHelp(control(QStringLiteral("Edit3")).hint());
    writePair(
        Setting::artilleryDistance, control(QStringLiteral("Edit3")).text(), control(QStringLiteral("Edit4")).text());
}

void SettingsForm::sixthSenseDuration1Change()
{
    const Control &seconds = control(QStringLiteral("sixthSenseDuration1"));
    const Control &tenths = control(QStringLiteral("sixthSenseDuration2"));
    ShowHelp(seconds.hint());
    if (seconds.itemIndex() >= 0 && tenths.itemIndex() >= 0)
        writeValueLine(
            Setting::sixthSenseDuration, templates::sixthSenseDuration(seconds.itemIndex(), tenths.itemIndex()));
}

void SettingsForm::heightOffsetChange()
{
    const QString &value = control(QStringLiteral("heightOffset")).text();
    if (isWholeNumber(value))
        writeValueLine(Setting::heightOffset, templates::heightOffset(value));
}

void SettingsForm::heightOffsetEnter()
{
    ShowHelp(control(QStringLiteral("heightOffset")).hint());
}

void SettingsForm::defaultZoomValueChange()
{
    const QString &value = control(QStringLiteral("defaultZoomValue")).text();
    if (isNumber(value))
        writeValueLine(Setting::defaultZoomValue, templates::defaultZoomValue(value));
}

void SettingsForm::defaultZoomValueClick()
{
    ShowHelp(control(QStringLiteral("defaultZoomValue")).hint());
}

void SettingsForm::equipKeyChange()
{
    const Control &list = control(QStringLiteral("equipKey"));
    if (list.itemIndex() >= 0)
        writeValueLine(Setting::equipKey, templates::equipKey(list.selectedText()));
}

void SettingsForm::equipKeyEnter()
{
    ShowHelp(control(QStringLiteral("equipKey")).hint());
}

void SettingsForm::arcade1Change()
{
    writePair(Setting::arcade, control(QStringLiteral("arcade1")).text(), control(QStringLiteral("arcade2")).text());
}

void SettingsForm::sniper1Change()
{
    writePair(Setting::sniper, control(QStringLiteral("sniper1")).text(), control(QStringLiteral("sniper2")).text());
}

void SettingsForm::daysToBeSavedChange()
{
    const QString &value = control(QStringLiteral("daysToBeSaved")).text();
    if (isNumber(value))
        writeValueLine(Setting::daysToBeSaved, templates::daysToBeSaved(value));
}

void SettingsForm::hourOffsetChange()
{
    const int hour = control(QStringLiteral("hourOffset")).itemIndex();
    if (hour >= 0)
        writeValueLine(Setting::hourOffset, templates::hourOffset(hour));
}

} // namespace zarn

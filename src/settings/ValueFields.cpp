// Lists and numeric edits: each change writes its setting's whole line from the line template.
#include "document/TextRules.h"
#include "settings/SettingsForm.h"
#include "settings/ValueType.h"

namespace zarn {

void SettingsForm::writeValueLine(Setting setting, const QByteArray &newLine)
{
    if (!isLocated(setting))
        return;
    const int index = lineOf(setting);
    const QByteArray oldLine = configDocument_.line(index);
    // The read itself may put a line into template form but never change the value it holds.
    if (valuePassRunning_
        && (showingOnly_ || isUnread(setting) || !text::sameSettingValue(oldLine, newLine, keyText(setting))))
        return;
    // The new line comes from the template, so what stood before the key is carried over from the
    // old line.
    configDocument_.replaceLine(index, text::keepTextBeforeKey(oldLine, newLine, keyText(setting)));
}

// With the unread parts forgotten, partToWrite no longer falls back on the file's text for an
// empty field.
void SettingsForm::takeWholeValue(Setting s)
{
    for (const ControlId id : controlsOfSetting(s))
        unreadParts_.erase(id);
    edited_.insert(s);
}

std::optional<QString> SettingsForm::partToWrite(ControlId id) const
{
    const QString &shown = control(id).text();
    // The file's text stands in only while the field is empty; anything typed there goes to the
    // number test instead.
    if (const auto unread = unreadParts_.find(id); shown.isEmpty() && unread != unreadParts_.end())
        return unread->second;
    if (text::isNumber(shown))
        return shown;
    return std::nullopt;
}

void SettingsForm::writeNumberLine(Setting setting, bool fieldsHoldNumbers, const QStringList &parts)
{
    if (!fieldsHoldNumbers) {
        // Not noted during a value pass, nor for a setting whose line was not located.
        if (!valuePassRunning_ && isLocated(setting))
            unwritten_.insert(setting);
        return;
    }
    // The fields hold numbers again, so an earlier note is withdrawn before the line is written.
    unwritten_.erase(setting);
    writeValueLine(setting, settingLine(setting, parts));
}

std::optional<QChar> SettingsForm::numericKeyFilter(QChar key)
{
    constexpr char16_t kBackspace = 8;
    const char16_t code = key.unicode();
    // Digits, the minus sign and backspace pass; any other key, such as a letter, gives nullopt.
    if (code == kBackspace || code == u'-' || (code >= u'0' && code <= u'9'))
        return key;
    return std::nullopt;
}

void SettingsForm::valueEdited(Setting setting)
{
    valueTypeOf(setting).writeFromControls(*this, settingRow(setting));
}

} // namespace zarn

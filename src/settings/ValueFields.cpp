// Lists and numeric edits: each change writes its setting's whole line from the line template.
#include "document/TextRules.h"
#include "settings/SettingsForm.h"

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
    configDocument_.replaceLine(index, text::keepTextBeforeKey(oldLine, newLine, keyText(setting)));
}

void SettingsForm::writePair(Setting setting, const QString &first, const QString &second)
{
    writeNumberLine(setting, text::isNumber(first) && text::isNumber(second), {first, second});
}

void SettingsForm::takeWholeValue(Setting s)
{
    for (const ControlId id : controlsOfSetting(s))
        unreadParts_.erase(id);
    edited_.insert(s);
}

std::optional<QString> SettingsForm::partToWrite(ControlId id) const
{
    const QString &shown = control(id).text();
    if (const auto unread = unreadParts_.find(id); shown.isEmpty() && unread != unreadParts_.end())
        return unread->second;
    if (text::isNumber(shown))
        return shown;
    return std::nullopt;
}

void SettingsForm::writeNumberLine(Setting setting, bool fieldsHoldNumbers, const QStringList &parts)
{
    if (!fieldsHoldNumbers) {
        if (!valuePassRunning_ && isLocated(setting))
            unwritten_.insert(setting);
        return;
    }
    unwritten_.erase(setting);
    writeValueLine(setting, settingLine(setting, parts));
}

std::optional<QChar> SettingsForm::numericKeyFilter(QChar key)
{
    constexpr char16_t kBackspace = 8;
    const char16_t code = key.unicode();
    if (code == kBackspace || code == u'-' || (code >= u'0' && code <= u'9'))
        return key;
    return std::nullopt;
}

void SettingsForm::valueEdited(Setting setting)
{
    const std::vector<ControlId> parts = controlsOfSetting(setting);
    const Control &first = control(parts.front());
    switch (valueKindOf(setting)) {
    case ValueKind::Word:
    case ValueKind::Item:
        // A list writes the item it shows; none shows when the file held no value it knows.
        if (first.itemIndex() >= 0)
            writeValueLine(setting, settingLine(setting, {first.selectedText()}));
        return;
    case ValueKind::Tenths: {
        const Control &tenths = control(parts.at(1));
        if (first.itemIndex() >= 0 && tenths.itemIndex() >= 0)
            writeValueLine(setting,
                settingLine(setting, {QString::number(first.itemIndex()), QString::number(tenths.itemIndex())}));
        return;
    }
    case ValueKind::Whole: {
        // A line that writes a decimal part of its own, and is read up to its dot, takes only a
        // whole number.
        const QString &value = first.text();
        const bool wholeOnly = settingRow(setting).read == ValueRead::WholePart;
        writeNumberLine(setting, wholeOnly ? text::isWholeNumber(value) : text::isNumber(value), {value});
        return;
    }
    case ValueKind::Pair: {
        // A half the read could not take, still empty, keeps the file's text.
        const std::optional<QString> low = partToWrite(parts.at(0));
        const std::optional<QString> high = partToWrite(parts.at(1));
        writeNumberLine(setting, low && high, {low.value_or(QString()), high.value_or(QString())});
        return;
    }
    case ValueKind::Steps: {
        // The steps typed so far, in order; an empty edit is no step, but one the read could not
        // take keeps the file's text.
        QStringList steps;
        bool numbers = true;
        for (const ControlId id : parts) {
            const std::optional<QString> step = partToWrite(id);
            if (step)
                steps << *step;
            else if (!control(id).text().isEmpty())
                numbers = false;
        }
        writeNumberLine(setting, numbers, {steps.join(QLatin1Char(','))});
        return;
    }
    case ValueKind::Switch:
        return;
    }
}

} // namespace zarn

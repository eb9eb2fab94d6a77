#include "settings/SwitchValue.h"

#include "document/TextRules.h"
#include "settings/SettingControls.h"

namespace zarn {

void SwitchValue::readLine(ValueEditor &form, const SettingRow &row, int index) const
{
    form.control(controlsOfSetting(row.setting).front()).setChecked(!text::falseTest(form.configLine(index)));
}

void SwitchValue::writeFromControls(ValueEditor &form, const SettingRow &row) const
{
    // A switch whose line was not located has no line of its own to change.
    if (!form.isLocated(row.setting))
        return;
    const int index = form.lineOf(row.setting);
    const QByteArray line = form.configLine(index);
    const bool ticked = form.control(controlsOfSetting(row.setting).front()).isChecked();
    // Words before the key belong to something else and keep their value.
    const qsizetype start = text::rewritableStart(line, lineKeyText(row.setting));
    form.replaceConfigLine(index, line.left(start) + text::swapBooleanWords(line.mid(start), ticked));
}

QJsonValue SwitchValue::valueOfLine(const QByteArray &line, const SettingRow &) const
{
    // As the read ticks it.
    return !text::falseTest(line);
}

bool SwitchValue::isOfKind(const QJsonValue &value) const
{
    return value.isBool();
}

ValueInput SwitchValue::inputFor(ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges) const
{
    if (!value.isBool())
        return ValueInput::refused(texts::takesTrueOrFalse);
    Control &box = form.control(controlsOfSetting(row.setting).front());
    return {{}, [&box, ticked = value.toBool()] { box.setChecked(ticked); }};
}

} // namespace zarn

// The switches: each tick or untick swaps the boolean words of its own line.
#include "document/TextRules.h"
#include "settings/SettingsForm.h"

namespace zarn {

void SettingsForm::toggleLine(bool ticked, const QString &helpText, Setting setting)
{
    showHelp(helpText);
    // A switch whose line was not located has no line of its own to change.
    if (!isLocated(setting))
        return;
    const int index = lineOf(setting);
    const QByteArray line = configDocument_.line(index);
    // Words before the key belong to something else and keep their value.
    const qsizetype start = text::rewritableStart(line, lineKeyText(setting));
    configDocument_.replaceLine(index, line.left(start) + text::swapBooleanWords(line.mid(start), ticked));
}

void SettingsForm::switchToggled(Setting setting)
{
    const ControlId id = controlsOfSetting(setting).front();
    Control &box = control(id);
    toggleLine(box.isChecked(), box.hint(), setting);
    applyMasterRule(id);
}

void SettingsForm::applyMasterRule(ControlId master)
{
    for (const auto &[id, dependants] : masterSwitches()) {
        if (id != master)
            continue;
        const bool ticked = control(id).isChecked();
        for (const ControlId dependantId : dependants) {
            Control &dependant = control(dependantId);
            const Setting *setting = settingOf(dependant);
            dependant.setEnabled(ticked && setting && isLocated(*setting));
        }
    }
}

} // namespace zarn

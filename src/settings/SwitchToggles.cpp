// The 38 switches: each tick or untick swaps the boolean words of its own line.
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
    const QByteArray line = configDocument.line(index);
    // Words before the key belong to something else and keep their value.
    const qsizetype start = text::rewritableStart(line, lineKeyText(setting));
    configDocument.replaceLine(index, line.left(start) + text::swapBooleanWords(line.mid(start), ticked));
}

void SettingsForm::switchToggled(Setting setting)
{
    const QString name = QString::fromLatin1(settingRow(setting).key);
    Control &box = control(name);
    toggleLine(box.isChecked(), box.hint(), setting);
    applyMasterRule(name);
}

void SettingsForm::applyMasterRule(const QString &master)
{
    for (const auto &[name, dependants] : masterSwitches()) {
        if (name != master)
            continue;
        const bool ticked = control(name).isChecked();
        for (const QString &dependantName : dependants) {
            Control &dependant = control(dependantName);
            const Setting *setting = settingOf(dependant);
            dependant.setEnabled(ticked && setting && isLocated(*setting));
        }
    }
}

} // namespace zarn

// The switches: each tick or untick writes its own line, and a master enables its dependants.
#include "settings/SettingsForm.h"
#include "settings/ValueType.h"

namespace zarn {

void SettingsForm::switchToggled(Setting setting)
{
    const ControlId id = controlsOfSetting(setting).front();
    Control &box = control(id);
    showHelp(box.hint());
    valueTypeOf(setting).writeFromControls(*this, settingRow(setting));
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

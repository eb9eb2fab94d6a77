#include "assembly/WindowLogic.h"

#include "assembly/SettingsSources.h"
#include "settings/ControlTable.h"

namespace zarn {

bool WindowLogic::canRestoreBackup()
{
    return form_.hasReadDocument() && hasBackup(form_);
}

void WindowLogic::restorePackDefaults()
{
    if (!canRestorePackDefaults())
        return;
    const std::optional<profile::Profile> defaults = packDefaults(installer_.archive());
    if (!defaults)
        throw ProgramError(texts::modPackMissing);
    offerValues(form_, texts::packDefaultsQuestion, *defaults);
}

void WindowLogic::restoreBackup()
{
    if (!canRestoreBackup())
        return;
    if (const std::optional<profile::Profile> values = backupValues(form_))
        offerValues(form_, texts::backupSettingsQuestion, *values, texts::backupSameAsFile);
}

} // namespace zarn

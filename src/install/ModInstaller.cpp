#include "install/ModInstaller.h"

namespace zarn {

ModInstaller::ModInstaller(SettingsForm &form)
    : form_(form)
{
    form_.setInstallFeature(this);
}

void ModInstaller::Button3Click() {}

} // namespace zarn

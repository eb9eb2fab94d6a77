#pragma once

#include "settings/Features.h"
#include "settings/SettingsForm.h"

namespace zarn {

// "Установить Zarn": unpacks the mod pack the program carries and merges it into the game folder.
class ModInstaller final : public InstallFeature {
public:
    explicit ModInstaller(SettingsForm &form);
    void Button3Click() override;

private:
    SettingsForm &form_;
};

} // namespace zarn

#pragma once

#include "install/ModInstaller.h"
#include "settings/SettingsForm.h"
#include "skins/SkinSelection.h"

namespace zarn {

// The complete window logic: the form with its skin and installer parts attached.
class ZarnForm {
public:
    explicit ZarnForm(PlatformServices &services)
        : form_(services)
        , skins_(form_)
        , installer_(form_)
    {
    }
    SettingsForm &form() { return form_; }

private:
    SettingsForm form_;
    SkinSelection skins_;
    ModInstaller installer_;
};

} // namespace zarn

#pragma once

#include "settings/Features.h"
#include "settings/SettingsForm.h"

namespace zarn {

// The statistics skins: the list of skin folders, the selected skin and its preview, the three
// include lines of skinLoader.json, and the font that the skin "7haze" needs.
class SkinSelection final : public SkinFeature {
public:
    explicit SkinSelection(SettingsForm &form);
    void LoadSkins() override;
    void skinLoaderChange() override;
    void skinFontStep() override;

private:
    SettingsForm &form_;
};

} // namespace zarn

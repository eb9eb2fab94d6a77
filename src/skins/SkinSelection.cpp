#include "skins/SkinSelection.h"

namespace zarn {

SkinSelection::SkinSelection(SettingsForm &form)
    : form_(form)
{
    form_.setSkinFeature(this);
}

void SkinSelection::LoadSkins() {}
void SkinSelection::skinLoaderChange() {}
void SkinSelection::skinFontStep() {}

} // namespace zarn

#pragma once

namespace zarn {

// The statistics-skin steps that the read, the skin list and the save call. Implemented above
// this layer, so that the form's own logic does not depend on how skins are found.
class SkinFeature {
public:
    virtual ~SkinFeature() = default;
    virtual void LoadSkins() = 0;
    virtual void skinLoaderChange() = 0;
    virtual void skinFontStep() = 0;
};

// The install button's work.
class InstallFeature {
public:
    virtual ~InstallFeature() = default;
    virtual void Button3Click() = 0;
};

} // namespace zarn

#pragma once

namespace zarn {

// The statistics-skin steps that the read, the skin list and the save call. Implemented above
// this layer, so that the form's own logic does not depend on how skins are found.
class SkinFeature {
public:
    virtual ~SkinFeature() = default;
    // Loads the skin loader file and the skin list; false when something was missing, and said.
    virtual bool loadSkins() = 0;
    virtual void skinPicked() = 0;
    virtual void stepSkinFont() = 0;
};

} // namespace zarn

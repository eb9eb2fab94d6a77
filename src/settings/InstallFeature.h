#pragma once

namespace zarn {

// The install button's work, implemented above this layer.
class InstallFeature {
public:
    virtual ~InstallFeature() = default;
    // True when the pack went in, and everything that came with it (the carry-over) too.
    virtual bool installClicked() = 0;
};

} // namespace zarn

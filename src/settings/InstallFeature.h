#pragma once

namespace zarn {

// The install button's work, implemented above this layer.
class InstallFeature {
public:
    virtual ~InstallFeature() = default;
    virtual void installClicked() = 0;
};

} // namespace zarn

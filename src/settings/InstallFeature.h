#pragma once

#include "document/GameFolder.h"

#include <QString>

namespace zarn {

// The install button's work, implemented above this layer.
class InstallFeature {
public:
    virtual ~InstallFeature() = default;
    // True when the pack went in, and everything that came with it (the carry-over) too.
    virtual bool installClicked() = 0;
    // What the folder the field names holds instead of the mod, and whether the install button
    // would help, in a player's words; empty when there is nothing more to say.
    virtual QString missingModAdvice(const GameFolder &gameFolder, const QString &clientVersion) const
    {
        (void)gameFolder;
        (void)clientVersion;
        return {};
    }
};

} // namespace zarn

#pragma once

#include <QString>

namespace zarn {

// Where the player asks the mod's files to be read from: what the game folder field holds and the
// client version the mod's paths are built with.
class FolderField {
public:
    virtual QString gameFolder() const = 0;
    virtual QString clientVersion() const = 0;

protected:
    ~FolderField() = default;
};

} // namespace zarn

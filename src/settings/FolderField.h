#pragma once

#include "document/GameFolder.h"

#include <QString>

namespace zarn {

// Where the player asks the mod's files to be read from: the folder the game folder field names and
// the client version the mod's paths are built with.
class FolderField {
public:
    virtual GameFolder gameFolder() const = 0;
    virtual QString clientVersion() const = 0;

protected:
    ~FolderField() = default;
};

} // namespace zarn

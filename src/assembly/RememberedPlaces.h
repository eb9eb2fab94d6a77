#pragma once

#include "document/GameFolder.h"

#include <QString>

#include <memory>

class QSettings;

namespace zarn {

// What the window remembers between starts, kept in the platform's usual place for a user's
// program settings: the game folder of the last successful read, and the folder last used for a
// settings profile. Nothing else is kept, and without a store nothing at all.
class RememberedPlaces {
public:
    explicit RememberedPlaces(QSettings *store = nullptr)
        : store_(store)
    {
    }

    // The kept game folder while it still names a folder on this system; empty otherwise.
    GameFolder gameFolder() const;
    void keepGameFolder(const GameFolder &folder);
    // The kept profile folder while it exists; empty otherwise.
    QString profileFolder() const;
    void keepProfileFolderOf(const QString &filePath);

private:
    QSettings *store_;
};

// The user's own store of the window's settings: the registry on Windows, ~/.config elsewhere. The
// window keeps its places there, and zarn-config reads the game folder the window last read.
std::unique_ptr<QSettings> userSettingsStore();

} // namespace zarn

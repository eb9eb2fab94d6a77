#pragma once

#include "document/FileProblem.h"
#include "document/GameFolder.h"
#include "document/WriteLock.h"
#include "install/ModPack.h"
#include "install/PackStaging.h"

#include <QString>
#include <QStringList>
#include <chrono>

namespace zarn {

struct InstallOptions {
    // Where older versions of the program unpacked the pack into "zarn-install-XXXXXX" folders,
    // whose leftovers an install removes. Empty: the system's temporary folder.
    QString temporaryBase;
    StagingHooks staging;
    // How long the install waits for another writer of the game folder.
    std::chrono::milliseconds lockPatience = kWriteLockPatience;
};

struct InstallOutcome {
    bool targetFound = true; // the game folder text names a folder; when not, nothing was made
    bool copied = false; // the mod pack is installed in the game folder, whole
    bool busy = false; // another program was writing the mod's files there; nothing was made
    qint64 roomNeeded = 0; // when not 0, the install was refused for want of room: nothing was made
    qint64 roomFree = 0;
    FileProblem copyProblem; // what stopped the copy, when it failed; the game folder is as it was
};

// The game folder as a folder of this system, or an empty text when it names none to install into:
// a relative path (such as the text a cancelled folder choice leaves) or a folder that does not
// exist. A game folder is never made by the installer.
QString installTarget(const GameFolder &gameFolder);

// Installs the pack into the game folder, all or nothing, straight from the archive's bytes: the
// game folder's write lock is held throughout; leftovers of killed runs are removed; the room the
// pack and the backups need is checked before anything is written; every file is staged beside
// its target and checked against the manifest; then all are replaced in one pass (see
// PackStaging). The files go into the game folder's own spelling of res_mods.
InstallOutcome installModPack(const ModPack &pack, const GameFolder &gameFolder, const InstallOptions &options = {});

// Removes the "zarn-install-XXXXXX" folders that older versions of the program left in the
// temporary folder when they were killed, of this user and untouched for an hour (a younger one
// may belong to such a version's install that still runs). Gives the folders removed.
QStringList removeOldTemporaryFolders(const QString &temporaryBase);

} // namespace zarn

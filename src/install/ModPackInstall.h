#pragma once

#include "document/FileProblem.h"
#include "install/FolderMerge.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace zarn {

struct InstallOptions {
    // Where the private temporary folder is made. Empty: the system's temporary folder.
    QString temporaryBase;
    MergeHooks merge;
    // Removes the temporary folder with its content. Empty: the usual recursive removal.
    std::function<bool(const QString &folder)> removeFolder;
};

struct InstallOutcome {
    bool targetFound = true; // the game folder text names a folder; when not, nothing was made
    bool copied = false; // the mod pack was unpacked and merged into the game folder
    bool cleanedUp = false; // the temporary folder is gone again
    FileProblem copyProblem; // what stopped the copy, when it failed
};

// The folder the game folder text names on this system, or an empty text when it names none to
// install into: a relative path (such as the text a cancelled folder choice leaves) or a folder
// that does not exist. A game folder is never made by the installer.
QString installTarget(const QString &gameFolderText);

// Writes the archive into a private temporary folder, unpacks it there, merges the unpacked tree
// into the game folder and removes the temporary folder again. Throws FileError, with a Russian
// message, when the temporary folder or the archive file cannot be made (the temporary folder is
// removed first).
InstallOutcome installModPack(
    const QByteArray &archive, const QString &gameFolderText, const InstallOptions &options = {});

} // namespace zarn

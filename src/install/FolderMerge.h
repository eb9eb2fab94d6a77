#pragma once

#include "document/FileProblem.h"

#include <QString>
#include <filesystem>
#include <functional>

namespace zarn {

struct MergeHooks {
    // Copies one file's bytes into a new file and returns the error, if any. Empty: the system's
    // copy. Tests put a failing copy here to stand for a full disk.
    std::function<std::error_code(const std::filesystem::path &from, const std::filesystem::path &to)> copyFile;
};

// The files of the player's settings, whose previous versions are kept beside them as "<name>.bak":
// the configuration and the skin loader.
bool isBackedUpFile(const QString &fileName);

// Merges the content of the source folder into the existing target folder: missing folders are
// made, files are replaced, and every other entry of the target stays as it is. Each file is
// written under a temporary name in its folder and then renamed over the old one, so no file is
// ever left half-written. A link, or an entry of the wrong kind, where the source has a folder or
// a file is never followed nor replaced: the merge stops there and returns false, keeping what it
// had done so far. Before a file of the player's settings is replaced by a different one, the old
// one is kept as its backup. A file that another program holds open for a moment is waited for
// (see retryWhileHeld). When the merge stops, `problem` (if given) names the entry and the cause.
bool mergeFolder(const QString &sourceFolder, const QString &targetFolder, const MergeHooks &hooks = {},
    FileProblem *problem = nullptr);

} // namespace zarn

#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace zarn {

// Whether another program holds the file open so that it cannot be replaced: on Windows, a file
// opened without sharing (a virus scanner, a cloud-sync client, an editor) refuses to be opened
// for writing and deleting with a sharing, lock or access-denied error. A read-only file, a missing
// one, and every file on systems without such locks, is not held.
bool isHeldOpenByAnother(const QString &path);

// How long a held file is waited for before its failure is reported.
inline constexpr std::chrono::milliseconds kHeldFilePatience {2000};

// Runs the attempt; while it fails and the file at path is held open by another program, runs it
// again after a short pause, for at most `patience` in all. Returns the last attempt's result.
bool retryWhileHeld(const QString &path, const std::function<bool()> &attempt,
    const std::function<bool(const QString &)> &isHeld = isHeldOpenByAnother,
    std::chrono::milliseconds patience = kHeldFilePatience);

} // namespace zarn

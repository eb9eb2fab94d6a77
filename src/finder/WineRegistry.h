#pragma once

#include "finder/FinderSystem.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zarn {

// The programs that the uninstall keys of one of a Wine prefix's registry files list (system.reg
// holds the machine's keys, user.reg the user's; both the 64-bit keys and the 32-bit ones below
// Wow6432Node). Key and value names match in any letter case, as on Windows; strings are decoded
// from Wine's escapes (\\, \", \n and the like, \x with up to four hex digits, octal).
QList<UninstallEntry> wineUninstallEntries(const QByteArray &registryFile);

// For tests: the widest processor instructions the search of a registry file may use, from 0 (one
// byte at a time) through 1 (SSE2) and 2 (AVX2) to kWidestRegistrySearch (AVX-512), where the
// processor has them.
inline constexpr int kWidestRegistrySearch = 3;
void setRegistrySearchWidthForTests(int widest);

// One quoted string of a registry file, from just after its opening quote: its text, and in
// `length` how many characters of `text` it took, the closing quote included; `length` is -1 when
// the string does not end on the line.
QString wineRegistryString(QStringView text, qsizetype &length);

// The folder of this system that a Windows path means inside the prefix: its drive letter through
// the prefix's dosdevices links ("d:" to wherever the player linked it, "z:" to "/"), then each
// folder as Wine finds it, in any letter case; spelt as its canonical path. Empty for a path without a drive letter or
// a drive the prefix does not have, and for a folder that does not exist.
QString prefixFolderOfWindowsPath(const QString &prefix, const QString &windowsPath);

} // namespace zarn

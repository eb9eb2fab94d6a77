#pragma once

#include <QByteArray>
#include <QStringList>

namespace zarn {

// The folders of the mount table (/proc/self/mountinfo) where a player's other disks are mounted:
// local file systems only, mounted where the desktop and the player mount data disks (/media,
// /run/media, /mnt), or of a kind Windows writes (NTFS, exFAT, FAT) wherever they are. Network file
// systems, automount points and the system's own mounts are left out: a look into a dead one could
// wait for ever. In table order, each once; octal escapes of the table (\040 for a blank) undone.
QStringList localDiskFolders(const QByteArray &mountInfo);

} // namespace zarn

#include "finder/MountTable.h"

#include <QList>

namespace zarn {

namespace {

// File systems on a local disk that a player keeps games on. Anything else (nfs, cifs, sshfs and
// the other FUSE file systems, autofs, the kernel's own) is never looked into.
const QList<QByteArray> kLocalDiskTypes = {"ext2", "ext3", "ext4", "btrfs", "xfs", "f2fs", "jfs", "reiserfs", "ntfs",
    "ntfs3", "fuseblk", "exfat", "vfat", "msdos"};
// Those Windows writes: a dual-boot player's Windows partition, wherever it is mounted.
const QList<QByteArray> kWindowsDiskTypes = {"ntfs", "ntfs3", "fuseblk", "exfat", "vfat", "msdos"};
const QList<QByteArray> kDataDiskFolders = {"/media/", "/run/media/", "/mnt/"};

// The table writes a blank, a tab, a line break and a backslash of a path as \ and three octal
// digits.
QString unescapedField(const QByteArray &field)
{
    QByteArray text;
    for (qsizetype at = 0; at < field.size(); ++at) {
        const char c = field.at(at);
        if (c == '\\' && at + 3 < field.size() && field.at(at + 1) >= '0' && field.at(at + 1) <= '3'
            && field.at(at + 2) >= '0' && field.at(at + 2) <= '7' && field.at(at + 3) >= '0'
            && field.at(at + 3) <= '7') {
            text += char(((field.at(at + 1) - '0') << 6) | ((field.at(at + 2) - '0') << 3) | (field.at(at + 3) - '0'));
            at += 3;
            continue;
        }
        text += c;
    }
    return QString::fromUtf8(text);
}

bool isDataDiskFolder(const QByteArray &folder)
{
    for (const QByteArray &start : kDataDiskFolders) {
        if (folder.startsWith(start) && folder.size() > start.size())
            return true;
    }
    return false;
}

} // namespace

QStringList localDiskFolders(const QByteArray &mountInfo)
{
    QStringList folders;
    for (const QByteArray &line : mountInfo.split('\n')) {
        // id parent major:minor root mount-point options [optional fields...] - type source options
        const QList<QByteArray> fields = line.trimmed().split(' ');
        const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"));
        if (separator < 6 || separator + 1 >= fields.size())
            continue;
        const QByteArray &mountPoint = fields.at(4);
        const QByteArray &type = fields.at(separator + 1);
        if (!mountPoint.startsWith('/') || !kLocalDiskTypes.contains(type))
            continue;
        if (!kWindowsDiskTypes.contains(type) && !isDataDiskFolder(mountPoint))
            continue;
        const QString folder = unescapedField(mountPoint);
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

} // namespace zarn

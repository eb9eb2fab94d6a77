#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace zarn {

// The mod pack an install writes: an archive of the res_mods tree and the manifest the build made
// beside it, one line "<sha256 in hex> <size> <name>" for each file of the pack.
struct ModPack {
    QByteArray archive;
    QByteArray manifest;
};

// The archive compiled into the program (a zip of the res_mods tree) and its manifest. The bytes
// are shared with the program's resource data, not copied.
QByteArray embeddedModPack();
ModPack embeddedPack();

// What the manifest says of one file of the pack.
struct PackFile {
    qint64 size = 0;
    QByteArray sha256; // raw bytes
};

// The manifest's files by their names in the archive; nothing when a line cannot be read.
std::optional<QMap<QString, PackFile>> readManifest(const QByteArray &manifest);

} // namespace zarn

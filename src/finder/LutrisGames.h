#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zarn {

// The Wine prefix of one Lutris game file: the `prefix:` value directly under the top-level
// `game:` key, plain or quoted, wrapped over several lines as PyYAML writes a long value, a
// leading "~/" meaning the home folder. Without `prefix:`, the folder holding drive_c in the
// path of `exe:`, as Lutris itself takes it. Empty when the file names no absolute folder.
QString lutrisPrefixFromYaml(const QByteArray &yaml, const QString &homeFolder);

// The prefixes of the game files Lutris keeps below the home folder (native and Flatpak), in
// file order.
QStringList lutrisPrefixes(const QString &homeFolder);

} // namespace zarn

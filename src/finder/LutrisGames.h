#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zarn {

// The Wine prefix of one Lutris game file: the `prefix:` value directly under the top-level
// `game:` key, plain or quoted, a leading "~/" meaning the home folder. Empty when the file names
// none or names no absolute folder.
QString lutrisPrefixFromYaml(const QByteArray &yaml, const QString &homeFolder);

// The prefixes of the game files Lutris keeps below the home folder, in file order.
QStringList lutrisPrefixes(const QString &homeFolder);

} // namespace zarn

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace zarn {

// What one Lutris game file says about where the game is.
struct LutrisGame {
    // The Wine prefix: the `prefix:` value under the top-level `game:` key, a leading "~/" meaning
    // the home folder; without it, the folder holding drive_c in the path of `exe:`, as Lutris
    // itself takes it. Empty when the file names no absolute folder.
    QString prefix;
    // The folder of the program `exe:` names when that is an absolute path, inside a prefix or not:
    // the game folder itself, or a folder of it.
    QString programFolder;
};

LutrisGame lutrisGameFromYaml(const QByteArray &yaml, const QString &homeFolder);
// Only the prefix of lutrisGameFromYaml.
QString lutrisPrefixFromYaml(const QByteArray &yaml, const QString &homeFolder);

// The game files Lutris keeps below the home folder (native and Flatpak), in file order; files
// that name neither a prefix nor a program are left out.
QList<LutrisGame> lutrisGames(const QString &homeFolder);

} // namespace zarn

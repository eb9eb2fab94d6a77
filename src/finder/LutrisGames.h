#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace zarn {

class GameSearch;

// What Lutris says about where one game is.
struct LutrisGame {
    // The Wine prefix: the `prefix:` value under the top-level `game:` key, a leading "~/" meaning
    // the home folder; without it, the folder holding drive_c in the path of `exe:`, as Lutris
    // itself takes it. Empty when the file names no absolute folder.
    QString prefix;
    // The folder of the program `exe:` names, inside a prefix or not: the game folder itself, or a
    // folder of it. A relative `exe:` lies in the game's directory when the file names no prefix.
    QString programFolder;
    // The game's folder as Lutris's database records it (often the prefix itself); empty if none.
    QString directory;
};

// `gameDirectory` is the game's folder from Lutris's database, empty when it is not known.
LutrisGame lutrisGameFromYaml(const QByteArray &yaml, const QString &homeFolder, const QString &gameDirectory = {});
// Only the prefix of lutrisGameFromYaml.
QString lutrisPrefixFromYaml(const QByteArray &yaml, const QString &homeFolder);

// One row of the games table of Lutris's pga.db: the name of its game file without ".yml", and the
// game's folder.
struct LutrisRecord {
    QString configPath;
    QString directory;
};

// The games Lutris's database lists, read through SQLite read-only and as an immutable file, so
// that a running Lutris is neither waited for nor disturbed. Nothing when it is no regular file or
// no Lutris database; `mustStop` is asked while the query runs, and a stopped query gives nothing.
std::optional<QList<LutrisRecord>> lutrisDatabaseGames(
    const QString &databaseFile, const std::function<bool()> &mustStop);

// Every game Lutris knows below the search's home and data folders (native and Flatpak): those of
// its database first, each with its game file, then the game files the database does not name, in
// file order. Games that name neither a folder, a prefix nor a program are left out.
QList<LutrisGame> lutrisGames(GameSearch &search);

} // namespace zarn

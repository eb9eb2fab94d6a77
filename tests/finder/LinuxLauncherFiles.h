/*
 * Makes launcher files for tests out of short lists of rows: an SQLite database through SQLite
 * itself, and a binary key-value file byte by byte. The database goes straight to the path it is
 * given, while the shortcuts come back as bytes that the caller has to store. Fields that the rows
 * lack get fixed values. Neither function keeps anything between calls.
 */
#pragma once

// Launchers' files as the launchers themselves write them, for the Linux sources' tests.

#include "TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <sqlite3.h>

#include <stdexcept>

namespace zarn::test {

struct LutrisRow {
    QString slug;
    QString directory; // empty: NULL, as Lutris leaves it for a game not installed
    QString configPath; // the game file's name without .yml
};

// Lutris's pga.db with its games table (the columns of today's Lutris) and one row per game.
inline void writeLutrisDatabase(const QString &path, const QList<LutrisRow> &rows)
{
    // SQLite takes a file of zero bytes for a new, empty database, so the tables can be created in
    // it.
    writeFile(path, {});
    sqlite3 *database = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &database) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    // Runs one statement. On failure it copies the message before freeing it, closes the database
    // and throws, so nothing may use the handle after that.
    auto run = [&](const QByteArray &sql) {
        char *error = nullptr;
        if (sqlite3_exec(database, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "?";
            sqlite3_free(error);
            sqlite3_close(database);
            throw std::runtime_error(message);
        }
    };
    run("CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, installer_slug TEXT, parent_slug TEXT,"
        " platform TEXT, runner TEXT, executable TEXT, directory TEXT, updated DATETIME, lastplayed INTEGER,"
        " installed INTEGER, installed_at INTEGER, year INTEGER, configpath TEXT, has_custom_banner INTEGER,"
        " has_custom_icon INTEGER, has_custom_coverart_big INTEGER, playtime REAL, service TEXT, service_id TEXT,"
        " discord_id TEXT)");
    run("CREATE TABLE sources (id INTEGER PRIMARY KEY, uri TEXT UNIQUE)");
    for (const LutrisRow &row : rows) {
        // Doubling the quote keeps it inside the SQL string: a'b becomes 'a''b'. Empty text
        // becomes NULL in any of the three columns filled this way.
        auto quoted = [](const QString &text) {
            return text.isEmpty() ? QByteArray("NULL") : "'" + text.toUtf8().replace("'", "''") + "'";
        };
        run("INSERT INTO games (name, slug, platform, runner, directory, installed, installed_at, configpath) VALUES ("
            + quoted(row.slug) + ", " + quoted(row.slug) + ", 'Windows', 'wine', " + quoted(row.directory)
            + ", 1, 1700000000, " + quoted(row.configPath) + ")");
    }
    sqlite3_close(database);
}

// The quotes around exe and startDir are the caller's to add, since the values are written as they
// stand.
struct ShortcutRow {
    quint32 appId;
    QString name;
    QString exe; // as Steam writes it, in double quotes
    QString startDir; // likewise
};

// userdata/<user>/config/shortcuts.vdf as Steam writes it: Valve's binary key-value format.
inline QByteArray steamShortcutsFile(const QList<ShortcutRow> &shortcuts)
{
    QByteArray file;
    auto key = [&](char type, const QByteArray &name) {
        file += type;
        file += name;
        file += '\0';
    };
    // An entry is type, name, zero, value, zero: ("0", "favorite") gives 01 30 00, the letters and
    // 00.
    auto text = [&](const QByteArray &name, const QString &value) {
        key('\x01', name);
        file += value.toUtf8();
        file += '\0';
    };
    auto number = [&](const QByteArray &name, quint32 value) {
        key('\x02', name);
        char bytes[4];
        qToLittleEndian(value, bytes);
        // The length is given because the bytes hold zeros: 1 is stored as 01 00 00 00.
        file += QByteArray(bytes, 4);
    };
    key('\x00', "shortcuts");
    for (qsizetype i = 0; i < shortcuts.size(); ++i) {
        const ShortcutRow &shortcut = shortcuts.at(i);
        key('\x00', QByteArray::number(i));
        number("appid", shortcut.appId);
        text("AppName", shortcut.name);
        text("Exe", shortcut.exe);
        text("StartDir", shortcut.startDir);
        text("icon", {});
        text("ShortcutPath", {});
        text("LaunchOptions", {});
        number("IsHidden", 0);
        number("AllowDesktopConfig", 1);
        number("AllowOverlay", 1);
        number("OpenVR", 0);
        number("Devkit", 0);
        text("DevkitGameID", {});
        number("DevkitOverrideAppID", 0);
        number("LastPlayTime", 1700000000);
        text("FlatpakAppID", {});
        key('\x00', "tags");
        text("0", QStringLiteral("favorite"));
        // Closes "tags"; the next byte closes the shortcut.
        file += '\x08';
        file += '\x08';
    }
    // Closes "shortcuts", then the root.
    file += '\x08';
    file += '\x08';
    return file;
}

} // namespace zarn::test

#ifndef _WIN32

#include "finder/LutrisGames.h"

#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"
#include "finder/LauncherLibraries.h"
#include "finder/LauncherYaml.h"
#include "finder/LinuxSources.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <memory>

namespace zarn {

namespace {

// A game file is a page of settings; a larger file is not one.
constexpr qint64 kMaxGameFileSize = 1024 * 1024;
// How many of SQLite's steps run between two looks at the search's time limit.
constexpr int kSqliteStepsPerLook = 1000;

// One of Lutris's installs: the folder of its database and game files (its data folder), and its
// configuration folder where older releases kept the game files.
struct LutrisInstall {
    QString data;
    QString config;
};

QList<LutrisInstall> lutrisInstalls(GameSearch &search)
{
    const QString home = search.homeFolder();
    QList<LutrisInstall> installs;
    const QString data = xdgDataHome(search);
    const QString config = xdgConfigHome(search);
    if (!data.isEmpty() && !config.isEmpty())
        installs.append({childPath(data, QStringLiteral("lutris")), childPath(config, QStringLiteral("lutris"))});
    if (!home.isEmpty())
        installs.append({childPath(home, QStringLiteral(".var/app/net.lutris.Lutris/data/lutris")),
            childPath(home, QStringLiteral(".var/app/net.lutris.Lutris/config/lutris"))});
    return installs;
}

QString gameFileOf(const LutrisInstall &install, const QString &configPath)
{
    // The name is Lutris's own slug and a time; one with a separator would lead out of its folder.
    if (configPath.isEmpty() || configPath.contains(QLatin1Char('/')) || configPath.startsWith(QLatin1Char('.')))
        return {};
    for (const QString &folder : {install.data, install.config}) {
        const QString file = childPath(folder, QStringLiteral("games/") + configPath + QStringLiteral(".yml"));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

bool namesAFolder(const LutrisGame &game)
{
    return !game.prefix.isEmpty() || !game.programFolder.isEmpty() || !game.directory.isEmpty();
}

} // namespace

LutrisGame lutrisGameFromYaml(const QByteArray &yaml, const QString &homeFolder, const QString &gameDirectory)
{
    const QHash<QString, QString> game = yamlScalars(yaml, QStringLiteral("game"));
    LutrisGame found;
    const QString directory = launcherPath(gameDirectory, homeFolder);
    if (QDir::isAbsolutePath(directory))
        found.directory = directory;
    QString exe = launcherPath(game.value(QStringLiteral("exe")), homeFolder);
    const QString prefix = launcherPath(game.value(QStringLiteral("prefix")), homeFolder);
    if (!exe.isEmpty() && !QDir::isAbsolutePath(exe) && prefix.isEmpty() && !found.directory.isEmpty())
        exe = childPath(found.directory, exe);
    if (QDir::isAbsolutePath(exe))
        found.programFolder = folderOfPath(exe);
    if (!prefix.isEmpty()) {
        if (QDir::isAbsolutePath(prefix))
            found.prefix = prefix;
        return found;
    }
    // Without a prefix Lutris runs the program in the prefix it lies in: the folder above drive_c.
    const qsizetype driveC = exe.indexOf(QLatin1String("/drive_c/"));
    if (QDir::isAbsolutePath(exe) && driveC > 0)
        found.prefix = exe.left(driveC);
    return found;
}

QString lutrisPrefixFromYaml(const QByteArray &yaml, const QString &homeFolder)
{
    return lutrisGameFromYaml(yaml, homeFolder).prefix;
}

std::optional<QList<LutrisRecord>> lutrisDatabaseGames(
    const QString &databaseFile, const std::function<bool()> &mustStop)
{
    // SQLite would open a FIFO and wait for a writer.
    if (!QFileInfo(databaseFile).isFile())
        return std::nullopt;
    const SqliteLibrary &sql = sqliteLibrary();
    if (!sql.loaded())
        return std::nullopt;
    // Immutable: no lock is taken or waited for, no journal looked for, nothing written beside it.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(databaseFile, "/") + "?immutable=1";
    sqlite3 *opened = nullptr;
    const int openResult
        = sql.sqlite3_open_v2(uri.constData(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> database(opened, sql.sqlite3_close);
    if (openResult != SQLITE_OK)
        return std::nullopt;
    sql.sqlite3_progress_handler(
        database.get(), kSqliteStepsPerLook,
        [](void *stop) { return (*static_cast<const std::function<bool()> *>(stop))() ? 1 : 0; },
        const_cast<std::function<bool()> *>(&mustStop));
    sqlite3_stmt *prepared = nullptr;
    if (sql.sqlite3_prepare_v2(database.get(), "SELECT configpath, directory FROM games", -1, &prepared, nullptr)
        != SQLITE_OK)
        return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(prepared, sql.sqlite3_finalize);
    QList<LutrisRecord> records;
    const auto text = [&](int column) {
        const auto *bytes = reinterpret_cast<const char *>(sql.sqlite3_column_text(statement.get(), column));
        return bytes ? QString::fromUtf8(bytes, sql.sqlite3_column_bytes(statement.get(), column)) : QString();
    };
    int step = SQLITE_ROW;
    while ((step = sql.sqlite3_step(statement.get())) == SQLITE_ROW)
        records.append({text(0), text(1)});
    if (step != SQLITE_DONE)
        return std::nullopt;
    return records;
}

QList<LutrisGame> lutrisGames(GameSearch &search)
{
    const QString home = search.homeFolder();
    QList<LutrisGame> games;
    QSet<QString> readFiles;
    const auto readGameFile = [&](const QString &file, const QString &directory) {
        readFiles.insert(QFileInfo(file).absoluteFilePath());
        const LutrisGame game = lutrisGameFromYaml(readRegularFile(file, kMaxGameFileSize), home, directory);
        if (namesAFolder(game))
            games.append(game);
    };
    const QList<LutrisInstall> installs = lutrisInstalls(search);
    for (const LutrisInstall &install : installs) {
        const std::optional<QList<LutrisRecord>> records = lutrisDatabaseGames(
            childPath(install.data, QStringLiteral("pga.db")), [&search] { return search.mustStop(); });
        for (const LutrisRecord &record : records.value_or(QList<LutrisRecord> {})) {
            if (search.mustStop())
                return games;
            const QString file = gameFileOf(install, record.configPath);
            if (!file.isEmpty()) {
                readGameFile(file, record.directory);
                continue;
            }
            LutrisGame game;
            game.directory = launcherPath(record.directory, home);
            if (QDir::isAbsolutePath(game.directory))
                games.append(game);
        }
    }
    // Game files of games the database does not list (or of a database that could not be read):
    // the configuration folder (older releases) and the data folder.
    for (const LutrisInstall &install : installs) {
        for (const QString &folder : {install.config, install.data}) {
            const QFileInfoList gameFiles
                = QDir(childPath(folder, QStringLiteral("games")))
                      .entryInfoList({QStringLiteral("*.yml")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
            for (const QFileInfo &gameFile : gameFiles) {
                if (search.mustStop())
                    return games;
                if (!readFiles.contains(gameFile.absoluteFilePath()))
                    readGameFile(gameFile.filePath(), {});
            }
        }
    }
    return games;
}

} // namespace zarn

#endif

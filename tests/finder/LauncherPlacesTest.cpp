// The launchers' and Wine's own records of where a game is, each laid out as its writer lays it out.
#ifndef _WIN32

#include "FinderTestSupport.h"
#include "LinuxLauncherFiles.h"
#include "finder/DesktopEntries.h"
#include "finder/MountTable.h"
#include "finder/SteamShortcuts.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zarn::test {
namespace {

// One way for a game to be recorded. The layout functions capture nothing, so they fit a plain
// function pointer and get all they need from the fixture.
struct PlaceCase {
    const char *name;
    // The source the find must be credited to; the same folder under another source fails the
    // test.
    GameSource source;
    // Lays out the place in the fake home and returns the game folder it leads to.
    QString (*layOut)(FinderTest &test);
};

// Joins the fake home and fake system of FinderTest with the parameter, so a layout can write
// files and also set the environment or the mount table.
class LauncherPlaceTest : public FinderTest, public ::testing::WithParamInterface<PlaceCase> { };

TEST_P(LauncherPlaceTest, FindsTheGameItRecords)
{
    // The layout must run before find(), since it also sets the environment and mounts that the
    // search goes by.
    const QString game = GetParam().layOut(*this);
    // The whole list is compared, so a second candidate fails the test too, for example the same
    // game reached by two records.
    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GetParam().source)});
}

// A prefix as wineboot leaves it: drive_c and the drive links, and the game in it.
QString makePrefixWithGame(const QString &prefix, const QString &gameInDriveC)
{
    // The target is relative to dosdevices, so it means the drive_c beside it. The link may be
    // made before drive_c exists; it dangles until makeGame creates the folder.
    makeLink(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
    // Leads to the root of the real file system, and so out of the prefix and the fake home.
    makeLink(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
    return makeGame(prefix + QStringLiteral("/drive_c/") + gameInDriveC);
}

// A menu entry as Wine's menu builder writes it for a shortcut the installer made.
QByteArray wineMenuEntry(const QString &prefix, const QString &workingFolder)
{
    QString escapedPrefix = prefix;
    // The literal is two backslashes and a blank. An Exec value is unescaped twice, first as a
    // desktop entry string and then as a command line, so "wot prefix" has to stand in the file
    // with two backslashes before its blank.
    escapedPrefix.replace(QLatin1Char(' '), QStringLiteral("\\\\ "));
    QByteArray entry = "[Desktop Entry]\nName=World of Tanks\n";
    // Inside the quotes the prefix keeps its plain blanks, while the /Unix path below uses the
    // escaped form. The eight backslashes after C: in this source are four in the file, two after
    // the first unescaping and one after the second.
    entry += "Exec=env WINEPREFIX=\"" + prefix.toUtf8()
        + "\" wine C:\\\\\\\\windows\\\\\\\\command\\\\\\\\start.exe /Unix " + escapedPrefix.toUtf8()
        + "/dosdevices/c:/ProgramData/Microsoft/Windows/Start\\\\ Menu/Programs/World\\\\ of\\\\ Tanks/World\\\\ of\\\\ "
          "Tanks.lnk\n";
    entry += "Type=Application\nStartupNotify=true\n";
    // With no working folder the Path key is left out altogether, so the prefix can be learnt from
    // the Exec line alone.
    if (!workingFolder.isEmpty())
        entry += "Path=" + workingFolder.toUtf8() + "\n";
    entry += "Icon=8A1C_WorldOfTanks.0\nStartupWMClass=worldoftanks.exe\n";
    return entry;
}

// Fills the markers of a JSON template. The values go in as they are, so a path with a quote or a
// backslash would break the JSON.
QByteArray json(const char *utf8Template, const QString &a, const QString &b = {})
{
    // arg() replaces every occurrence of the lowest marker, so a template may use %1 twice. A
    // first value that itself held a marker such as %2 would be filled in by the second call.
    QString text = QString::fromUtf8(utf8Template).arg(a);
    // Templates with one marker stop here; another arg() would find nothing to replace and print a
    // warning.
    if (!b.isEmpty())
        text = text.arg(b);
    return text.toUtf8();
}

// Most layouts leave only one trail to the game, so that a case fails when that record is not
// read. Where a record names the game twice, the case also shows that it is found once.
INSTANTIATE_TEST_SUITE_P(Places, LauncherPlaceTest,
    ::testing::Values(
        // Lutris's database: a game file whose exe is relative and names no prefix lies in the game's
        // directory.
        PlaceCase {"LutrisDatabaseJoinsARelativeExeToTheDirectory", GameSource::lutris,
            [](FinderTest &test) {
                // Outside the home, so no search of the usual folders comes across it.
                const QString directory = test.path(QString::fromUtf8("Игры/lutris wot"));
                // The third value of a row is the name of its game file without the ending, and so
                // ties the row to the .yml written next.
                writeLutrisDatabase(test.home(QStringLiteral(".local/share/lutris/pga.db")),
                    {{QStringLiteral("world-of-tanks"), directory, QStringLiteral("world-of-tanks-1700000000")}});
                // The exe joined to the row's directory gives
                // directory/Lesta/World_of_Tanks/WorldOfTanks.exe, and the folder of that file is
                // the game folder returned below.
                writeText(test.home(QStringLiteral(".local/share/lutris/games/world-of-tanks-1700000000.yml")),
                    "game:\n  exe: Lesta/World_of_Tanks/WorldOfTanks.exe\nname: World of Tanks\nrunner: wine\n"
                    "wine:\n  version: lutris-GE-Proton8-26-x86_64\n");
                return makeGame(directory + QStringLiteral("/Lesta/World_of_Tanks"));
            }},
        // The Flatpak's database names a prefix as the game's directory; the game file is gone.
        PlaceCase {"LutrisDatabaseOfTheFlatpakNamesThePrefix", GameSource::lutris,
            [](FinderTest &test) {
                const QString prefix = test.home(QStringLiteral("Games/world-of-tanks"));
                // The first row has neither a directory nor a game file. It yields nothing and
                // must not keep the second row from being read.
                writeLutrisDatabase(test.home(QStringLiteral(".var/app/net.lutris.Lutris/data/lutris/pga.db")),
                    {{QStringLiteral("tanki"), {}, QStringLiteral("tanki-1")},
                        {QStringLiteral("world-of-tanks"), prefix, QStringLiteral("world-of-tanks-1700000000")}});
                return makePrefixWithGame(prefix, QStringLiteral("Games/World_of_Tanks"));
            }},
        PlaceCase {"LutrisInTheSessionsDataHome", GameSource::lutris,
            [](FinderTest &test) {
                const QString data = test.path(QStringLiteral("data home"));
                // Set in the fixture's system, not in the test process, so that no other test sees
                // it. The folder lies outside the home, where the default data folder would be.
                test.system.environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
                const QString prefix = test.path(QString::fromUtf8("Caf\u00e9 wine"));
                // There is no database in this case; the game file alone names the prefix.
                writeFile(data + QStringLiteral("/lutris/games/wot.yml"),
                    "game:\n  prefix: " + pyYamlQuoted(prefix) + "\nname: World of Tanks\n");
                return makePrefixWithGame(prefix, QStringLiteral("Games/World_of_Tanks"));
            }},
        PlaceCase {"BottlesInTheSessionsDataHome", GameSource::bottles,
            [](FinderTest &test) {
                const QString data = test.path(QStringLiteral("data home"));
                test.system.environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
                // No bottle.yml is written: a prefix standing in the bottles folder is enough to
                // be searched.
                return makePrefixWithGame(data + QStringLiteral("/bottles/bottles/WoT"), QStringLiteral("Games/WoT"));
            }},
        PlaceCase {"HeroicInTheSessionsConfigHome", GameSource::heroic,
            [](FinderTest &test) {
                const QString config = test.path(QStringLiteral("config home"));
                // The configuration has a variable of its own; the data folder plays no part in
                // this case.
                test.system.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
                const QString prefix = test.path(QStringLiteral("heroic prefix"));
                writeFile(config + QStringLiteral("/heroic/GamesConfig/Tanks.json"),
                    json(R"({"Tanks": {"winePrefix": "%1", "wineVersion": {"type": "wine"}}})", prefix));
                return makePrefixWithGame(prefix, QStringLiteral("Games/World_of_Tanks"));
            }},
        // A program added to a bottle from another disk: bottle.yml names its path and folder.
        PlaceCase {"BottlesProgramFromAnotherDisk", GameSource::bottles,
            [](FinderTest &test) {
                const QString game = makeGame(test.path(QString::fromUtf8("Диск D/Мир танков")));
                const QString bottle = makeFolder(test.home(QStringLiteral(".local/share/bottles/bottles/Games")));
                // The bottle's own drive holds nothing, so the game can come only from bottle.yml.
                makeFolder(bottle + QStringLiteral("/drive_c"));
                // The folder and the path entries lead to the same game, which must still be
                // reported once. The folder is quoted as YAML because it holds Cyrillic letters
                // and a blank.
                writeFile(bottle + QStringLiteral("/bottle.yml"),
                    "Arch: win64\nExternal_Programs:\n  0b7d4d2e-8c3a-4b1c-9f4e-6a1f8d2c3b4a:\n"
                    "    arguments: ''\n    executable: WorldOfTanks.exe\n    folder: "
                        + pyYamlQuoted(game)
                        + "\n    id: 0b7d4d2e-8c3a-4b1c-9f4e-6a1f8d2c3b4a\n    name: World of Tanks\n"
                        + "    path: " + pyYamlQuoted(game + QStringLiteral("/WorldOfTanks.exe")) + "\nName: Games\n");
                return game;
            }},
        // A bottle kept in another library: its folder in the bottles folder holds only a placeholder.
        PlaceCase {"BottleInAnotherLibraryOfTheFlatpak", GameSource::bottles,
            [](FinderTest &test) {
                const QString library = test.path(QString::fromUtf8("Библиотека/WoT"));
                // The bottle's folder in the home has no drive_c of its own; the Path entry sends
                // the search on to the library.
                writeFile(test.home(QStringLiteral(
                              ".var/app/com.usebottles.bottles/data/bottles/bottles/WoT/placeholder.yml")),
                    "Path: " + pyYamlQuoted(library) + "\n");
                return makePrefixWithGame(library, QString::fromUtf8("Games/Мир танков"));
            }},
        PlaceCase {"HeroicGameAddedByHand", GameSource::heroic,
            [](FinderTest &test) {
                const QString game = makeGame(test.path(QStringLiteral("games/World_of_Tanks")));
                // Both the executable and folder_name lead to the game, which is expected only
                // once.
                writeFile(test.home(QStringLiteral(".config/heroic/sideload_apps/library.json")),
                    json(R"({"games": [{"runner": "sideload", "app_name": "x1y2", "title": "World of Tanks",
                          "install": {"executable": "%1/WorldOfTanks.exe", "platform": "windows"},
                          "folder_name": "%1", "is_installed": true}]})",
                        game));
                return game;
            }},
        PlaceCase {"HeroicGameAddedByHandInTheFlatpak", GameSource::heroic,
            [](FinderTest &test) {
                const QString game = makeGame(test.path(QStringLiteral("games/WoT")));
                makeFolder(game + QStringLiteral("/win64"));
                // Only the executable is recorded, and it lies in win64. The expected folder is
                // the one above, so the search has to step up from the program's own folder.
                writeFile(test.home(QStringLiteral(".var/app/com.heroicgameslauncher.hgl/config/heroic/sideload_apps/"
                                                   "library.json")),
                    json(R"({"games": [{"app_name": "x1y2", "install": {"executable": "%1/win64/WorldOfTanks.exe"}}]})",
                        game));
                return game;
            }},
        PlaceCase {"Faugus", GameSource::faugus,
            [](FinderTest &test) {
                const QString prefix = test.path(QStringLiteral("faugus prefix"));
                const QString game = makePrefixWithGame(prefix, QStringLiteral("Games/World_of_Tanks"));
                // The path and the prefix are two trails to the same folder, so the game must not
                // be listed twice.
                writeFile(test.home(QStringLiteral(".local/share/faugus-launcher/games.json")),
                    json(R"([{"gameid": "world-of-tanks", "title": "World of Tanks", "path": "%1/WorldOfTanks.exe",
                          "prefix": "%2", "launch_arguments": "", "runner": "GE-Proton"}])",
                        game, prefix));
                return game;
            }},
        PlaceCase {"FaugusOfTheFlatpak", GameSource::faugus,
            [](FinderTest &test) {
                const QString prefix = test.path(QStringLiteral("faugus prefix"));
                // The empty path must be passed over without dropping the entry, whose prefix
                // still leads to the game.
                writeFile(test.home(QStringLiteral(
                              ".var/app/io.github.Faugus.faugus-launcher/data/faugus-launcher/games.json")),
                    json(R"([{"title": "WoT", "path": "", "prefix": "%1"}])", prefix));
                return makePrefixWithGame(prefix, QStringLiteral("Games/WoT"));
            }},
        PlaceCase {"FaugusDefaultPrefixFolder", GameSource::faugus,
            [](FinderTest &test) {
                // No games.json is written; the prefix is found by its place in the home.
                return makePrefixWithGame(
                    test.home(QStringLiteral("Faugus/world-of-tanks")), QStringLiteral("Games/WoT"));
            }},
        PlaceCase {"CrossOverBottle", GameSource::crossOver,
            [](FinderTest &test) {
                // Nothing outside .cxoffice names this bottle, and the blank in its name is part
                // of the folder.
                const QString bottle = test.home(QStringLiteral(".cxoffice/World of Tanks"));
                writeText(bottle + QStringLiteral("/cxbottle.conf"), "[Bottle]\n\"Template\" = \"win10_64\"\n");
                return makePrefixWithGame(bottle, QStringLiteral("Games/World_of_Tanks"));
            }},
        PlaceCase {"PortProtonInTheHome", GameSource::portProton,
            [](FinderTest &test) {
                return makePrefixWithGame(
                    test.home(QStringLiteral("PortProton/data/prefixes/DEFAULT")), QStringLiteral("Games/Tanki"));
            }},
        PlaceCase {"PortProtonWhereItsInstallerRecordsIt", GameSource::portProton,
            [](FinderTest &test) {
                const QString folder = test.path(QString::fromUtf8("Программы/PortProton"));
                // The file holds the bare path and a line end; the line end must not become part
                // of the folder's name.
                writeFile(test.home(QStringLiteral(".config/PortProton.conf")), folder.toUtf8() + "\n");
                return makePrefixWithGame(
                    folder + QStringLiteral("/data/prefixes/DEFAULT"), QStringLiteral("Games/Tanki"));
            }},
        // The prefix of a menu entry: named only by the entry Wine made when the game was installed.
        PlaceCase {"WineMenuEntry", GameSource::wineMenu,
            [](FinderTest &test) {
                // Lies outside the home and has a blank and Cyrillic letters in its path, so the
                // entry's quoting and encoding must both be undone to reach it.
                const QString prefix = test.path(QString::fromUtf8("wine prefixes/мир танков"));
                writeFile(test.home(QStringLiteral(
                              ".local/share/applications/wine/Programs/World of Tanks/World of Tanks.desktop")),
                    wineMenuEntry(prefix, {}));
                return makePrefixWithGame(prefix, QStringLiteral("Games/World_of_Tanks"));
            }},
        // Its working folder, through the prefix's drive link, names a game deeper than the walk.
        PlaceCase {"WineDesktopEntry", GameSource::wineMenu,
            [](FinderTest &test) {
                const QString prefix = test.path(QStringLiteral("wot prefix"));
                const QString deep = QStringLiteral("a/b/c/d/e/World_of_Tanks");
                // The recorded folder runs through dosdevices/c: and ends in a slash, while the
                // expected one is the same folder under drive_c. The link therefore has to be
                // resolved before the two can match.
                writeFile(test.home(QStringLiteral("Desktop/World of Tanks.desktop")),
                    wineMenuEntry(prefix, prefix + QStringLiteral("/dosdevices/c:/") + deep + QLatin1Char('/')));
                return makePrefixWithGame(prefix, deep);
            }},
        PlaceCase {"WineEntryOnADesktopNamedInRussian", GameSource::wineMenu,
            [](FinderTest &test) {
                const QString prefix = test.path(QStringLiteral("wot prefix"));
                // $HOME stands for the fake home here. The comment line and the download folder's
                // line must be passed over, and the desktop's line must be used in place of the
                // usual "Desktop".
                writeText(test.home(QStringLiteral(".config/user-dirs.dirs")),
                    "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n"
                    "XDG_DOWNLOAD_DIR=\"$HOME/Загрузки\"\n");
                writeFile(test.home(QString::fromUtf8("Рабочий стол/Мир танков.desktop")), wineMenuEntry(prefix, {}));
                return makePrefixWithGame(prefix, QStringLiteral("Games/World_of_Tanks"));
            }},
        PlaceCase {"SteamGameAddedByHand", GameSource::steamShortcut,
            [](FinderTest &test) {
                const QString game = makeGame(test.path(QString::fromUtf8("Games/Мир танков")));
                // The folder under userdata is named by the account's number, so it has to be
                // found by listing userdata.
                writeFile(test.home(QStringLiteral(".local/share/Steam/userdata/123456789/config/shortcuts.vdf")),
                    steamShortcutsFile({{3123456789u, QStringLiteral("Lesta Game Center"),
                                            QStringLiteral("\"/opt/lgc/lgc.exe\""), QStringLiteral("\"/opt/lgc/\"")},
                        {2987654321u, QString::fromUtf8("Мир танков"),
                            QLatin1Char('"') + game + QStringLiteral("/WorldOfTanks.exe\""),
                            QLatin1Char('"') + game + QStringLiteral("/\"")}}));
                return game;
            }},
        PlaceCase {"SteamGameAddedByHandInTheFlatpak", GameSource::steamShortcut,
            [](FinderTest &test) {
                const QString game = makeGame(test.path(QStringLiteral("games/World_of_Tanks")));
                makeFolder(game + QStringLiteral("/win64"));
                // With an empty start folder only the quoted exe is left, and the game folder is
                // the one above its win64.
                writeFile(test.home(QStringLiteral(
                              ".var/app/com.valvesoftware.Steam/.local/share/Steam/userdata/42/config/shortcuts.vdf")),
                    steamShortcutsFile({{2987654321u, QStringLiteral("WoT"),
                        QLatin1Char('"') + game + QStringLiteral("/win64/WorldOfTanks.exe\""), QString()}}));
                return game;
            }},
        // D: of a prefix, linked to another disk, holds \Games as Windows would have it.
        PlaceCase {"GamesFolderOnAnotherDriveOfAPrefix", GameSource::wineHome,
            [](FinderTest &test) {
                const QString prefix = test.home(QStringLiteral(".wine"));
                // Used for the drive links and the drive_c it makes; its game is removed again on
                // the next line, so that only d: can lead to one.
                makePrefixWithGame(prefix, QStringLiteral("Program Files/Nothing/Here"));
                QDir(prefix + QStringLiteral("/drive_c/Program Files/Nothing/Here")).removeRecursively();
                makeLink(makeFolder(test.path(QStringLiteral("data disk"))), prefix + QStringLiteral("/dosdevices/d:"));
                // The folder is in capitals, as names on a Windows drive match in any letter case.
                // The expected path is the one on the data disk, not the one through
                // dosdevices/d:.
                return makeGame(test.path(QStringLiteral("data disk/GAMES/World_of_Tanks")));
            }},
        // A dual-boot player's Windows partition, mounted by the desktop, with the game where
        // Windows installed it.
        PlaceCase {"WindowsPartitionOfTheMountTable", GameSource::mountedDisk,
            [](FinderTest &test) {
                const QString disk = makeFolder(test.path(QStringLiteral("media/player/Windows 11")));
                QByteArray mountPoint = disk.toUtf8();
                // The mount table writes a blank as a backslash and its octal code, 040. "Windows
                // 11" becomes "Windows\04011", so a reader must take exactly three digits and
                // leave the 11 to the name.
                mountPoint.replace(" ", "\\040");
                // The /proc and root lines must add no candidate. In each line the file system
                // type follows the lone dash, with the mount point as the fifth field before it.
                test.system.mounts = "22 1 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
                                     "26 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
                                     "530 26 259:3 / "
                    + mountPoint + " rw,nosuid,nodev,relatime shared:285 - ntfs3 /dev/nvme0n1p3 rw,uid=1000,gid=1000\n";
                // A folder in the temporary directory stands in for the mounted disk: the search
                // takes the table's word for what is mounted and only then looks into the folder.
                return makeGame(disk + QStringLiteral("/Games/World_of_Tanks"));
            }}),
    caseName<PlaceCase>);

// Lutris holds its database locked while it writes; another process holds it here, as Lutris
// would. A reader that waited for the lock, or took one, would block or disturb it.
TEST_F(FinderTest, ALockedLutrisDatabaseIsReadWithoutWaiting)
{
    const QString database = home(QStringLiteral(".local/share/lutris/pga.db"));
    const QString prefix = home(QStringLiteral("Games/world-of-tanks"));
    // No game file exists under the third name, so the game is found only if the locked database
    // itself is read.
    writeLutrisDatabase(database, {{QStringLiteral("world-of-tanks"), prefix, QStringLiteral("none")}});
    const QString game = makePrefixWithGame(prefix, QStringLiteral("Games/World_of_Tanks"));

    // The first pipe tells the test that the lock is held, the second keeps the holder waiting
    // until the test closes its end.
    int locked[2];
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    // POSIX file locks belong to a process, so the holder has to be another one. It opens its
    // connection after the fork, because an SQLite connection must not be carried across one.
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Only the test's end of the pipe may keep it open, so that closing it lets the holder go.
        ::close(release[1]);
        ::close(locked[0]);
        sqlite3 *connection = nullptr;
        char done = 'x';
        // An exclusive transaction shuts out ordinary readers at once. The change is never
        // committed, so the rows the search expects stay as they were.
        if (sqlite3_open(database.toUtf8().constData(), &connection) == SQLITE_OK
            && sqlite3_exec(connection, "BEGIN EXCLUSIVE; UPDATE games SET lastplayed = 1", nullptr, nullptr, nullptr)
                == SQLITE_OK)
            done = 'l';
        // The read blocks until the test closes its end, then returns 0 for end of file. The child
        // leaves by _exit, which runs no destructors, so it does not remove the temporary folders
        // the test still uses.
        if (::write(locked[1], &done, 1) != 1 || ::read(release[0], &done, 1) < 0)
            ::_exit(2);
        ::_exit(0);
    }
    ::close(release[0]);
    ::close(locked[1]);
    char state = 0;
    // Waits until the holder has tried for the lock. As the test has closed its own copy of the
    // writing end, a holder that died early makes this return 0 instead of blocking for good.
    ASSERT_EQ(::read(locked[0], &state, 1), 1);
    // The holder sends 'l' only when both the open and the transaction succeeded, otherwise the
    // 'x' it started with.
    ASSERT_EQ(state, 'l');
    // The lock is real: an ordinary reader is turned away.
    sqlite3 *ordinary = nullptr;
    // Opening succeeds even now, because SQLite takes no lock until the first query.
    ASSERT_EQ(sqlite3_open_v2(database.toUtf8().constData(), &ordinary, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // No busy timeout is set on this connection, so the query gives up at once instead of waiting
    // for the holder.
    EXPECT_EQ(sqlite3_exec(ordinary, "SELECT count(*) FROM games", nullptr, nullptr, nullptr), SQLITE_BUSY);
    sqlite3_close(ordinary);

    // Must run before the release pipe is closed below; after that the lock is gone and the test
    // would show nothing.
    const GameSearchResult result = search();
    ::close(release[1]);
    int status = 0;
    ::waitpid(holder, &status, 0);
    ::close(locked[0]);
    EXPECT_EQ(result.candidates, QList<GameCandidate> {candidate(game, GameSource::lutris)});
    // A reader that waited for the lock until its time ran out would have its source listed here.
    EXPECT_EQ(result.cutOffSources, QList<GameSource> {});
    // Exit status 2 would mean that the holder could not report or wait, and so may not have held
    // the lock throughout.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct BrokenDatabaseCase {
    const char *name;
    // Gets the path where the database is looked for and may put anything there, even a folder.
    void (*write)(const QString &path);
};

class BrokenLutrisDatabaseTest : public FinderTest, public ::testing::WithParamInterface<BrokenDatabaseCase> { };

// A database that cannot be read costs only itself: Lutris's game files and the other sources are
// still searched.
TEST_P(BrokenLutrisDatabaseTest, CostsOnlyItself)
{
    GetParam().write(home(QStringLiteral(".local/share/lutris/pga.db")));
    // The tilde stands for the fake home, so this leads to the prefix made on the next line.
    writeText(home(QStringLiteral(".local/share/lutris/games/wot.yml")), "game:\n  prefix: ~/Games/wot\n");
    const QString lutrisGame = makePrefixWithGame(home(QStringLiteral("Games/wot")), QStringLiteral("Games/WoT"));
    const QString wineGame = makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));

    // The order counts as well: the game in the home's own prefix comes before the launcher's.
    EXPECT_EQ(find(), (QList {candidate(wineGame, GameSource::wineHome), candidate(lutrisGame, GameSource::lutris)}));
}

// Each case fails in its own way: a header that only looks right, a file cut off, a sound database
// without the table, a file of no bytes, and a folder where a file should be.
INSTANTIATE_TEST_SUITE_P(Databases, BrokenLutrisDatabaseTest,
    ::testing::Values(BrokenDatabaseCase {"NotADatabase",
                          [](const QString &path) { writeText(path, "SQLite format 3 and then nothing of the kind"); }},
        BrokenDatabaseCase {"CutShort",
            [](const QString &path) {
                writeLutrisDatabase(path, {{QStringLiteral("a"), QStringLiteral("/games/a"), QStringLiteral("a")}});
                QFile file(path);
                // 1500 bytes keep the 100-byte header, so the file still passes for a database at
                // first sight and fails only when its content is read.
                ASSERT_TRUE(file.resize(1500));
            }},
        BrokenDatabaseCase {"NoGamesTable",
            [](const QString &path) {
                // The file is a valid database, so opening it succeeds and only the query for the
                // games fails.
                writeLutrisDatabase(path, {});
                sqlite3 *database = nullptr;
                ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &database), SQLITE_OK);
                // EXPECT rather than ASSERT, so that the connection is closed even when the
                // statement fails.
                EXPECT_EQ(sqlite3_exec(database, "DROP TABLE games", nullptr, nullptr, nullptr), SQLITE_OK);
                sqlite3_close(database);
            }},
        BrokenDatabaseCase {"Empty", [](const QString &path) { writeText(path, ""); }},
        BrokenDatabaseCase {"AFolder", [](const QString &path) { makeFolder(path); }}),
    caseName<BrokenDatabaseCase>);

// Network file systems and automount points may hang a look for minutes once their server is gone,
// and a disk unplugged after it was mounted is gone: none of them holds up or hides the rest.
TEST_F(FinderTest, OnlyLocalDisksOfTheMountTableAreLookedInto)
{
    QByteArray table;
    for (const char *type : {"nfs4", "cifs", "fuse.sshfs", "autofs", "smb3", "9p", "tmpfs"}) {
        const QString folder = path(QStringLiteral("mnt/") + QLatin1String(type));
        // A real game lies in each of these folders, so it is the type in the table alone that
        // keeps it out of the result.
        makeGame(folder + QStringLiteral("/Games/World_of_Tanks"));
        table += "40 26 0:50 / " + folder.toUtf8() + " rw,relatime shared:30 - " + type + " server:/export rw\n";
    }
    // The type counts as a local disk, but the folder was never made; looking there must simply
    // find nothing.
    table += "41 26 8:17 / " + path(QStringLiteral("unplugged")).toUtf8() + " rw - exfat /dev/sdb1 rw\n";
    const QString disk = path(QStringLiteral("data"));
    const QString game = makeGame(disk + QStringLiteral("/games/Мир танков"));
    // Comes last in the table, so it is reached only if none of the lines before it ends the
    // search.
    table += "42 26 8:18 / " + disk.toUtf8() + " rw,nosuid,nodev shared:31 - fuseblk /dev/sdb2 rw,user_id=0\n";
    system.mounts = table;

    const GameSearchResult result = search();
    EXPECT_EQ(result.candidates, QList<GameCandidate> {candidate(game, GameSource::mountedDisk)});
    // Skipping a mount is not the same as running out of time, so no source may be named here.
    EXPECT_EQ(result.cutOffSources, QList<GameSource> {});
}

TEST_F(FinderTest, ADiskSearchPastItsTimeLimitIsNamedAsCutOff)
{
    const QString disk = path(QStringLiteral("windows"));
    makeGame(disk + QStringLiteral("/Games/World_of_Tanks"));
    system.mounts = "42 26 8:18 / " + disk.toUtf8() + " rw - ntfs3 /dev/sdb2 rw\n";
    // With no time at all the limit has passed as soon as the disk search starts, which spares the
    // test a slow disk.
    request.sourceTimeLimit = std::chrono::milliseconds(0);

    // Other sources share the same limit and may be named too, so only this one is asked for.
    EXPECT_TRUE(search().cutOffSources.contains(GameSource::mountedDisk));
}

struct MountTableCase {
    const char *name;
    const char *table;
    // In the order of the table's lines, with the escapes undone.
    QStringList expected;
};

class MountTableTest : public ::testing::TestWithParam<MountTableCase> { };

TEST_P(MountTableTest, NamesTheLocalDataDisks)
{
    // Works on the text alone: the folders named in the cases need not exist on the machine that
    // runs the test.
    EXPECT_EQ(localDiskFolders(QByteArray(GetParam().table)), GetParam().expected);
}

// Windows file systems such as ntfs3, fuseblk, exfat and vfat count wherever they are mounted,
// while ext4, btrfs and xfs count only below /media, /run/media or /mnt. So /home is left out, and
// "/mnt/" itself is no disk. Network and kernel types are left out even below /mnt. The line for
// /mnt/games has two optional fields and others have none, so the type must be looked for after
// the dash. A mount point named twice is given once, and a relative one is dropped.
INSTANTIATE_TEST_SUITE_P(Tables, MountTableTest,
    ::testing::Values(MountTableCase {"DesktopsDataDisks",
                          "26 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
                          "27 26 259:1 / /boot/efi rw,relatime shared:2 - vfat /dev/nvme0n1p1 rw\n"
                          "60 26 8:1 / /media/player/Data\\040Disk rw,nosuid shared:40 - ext4 /dev/sda1 rw\n"
                          "61 26 8:2 / /run/media/player/GAMES rw,nosuid shared:41 - btrfs /dev/sda2 rw\n"
                          "62 26 8:3 / /mnt/games rw shared:42 master:7 - xfs /dev/sda3 rw\n"
                          "63 26 8:4 / /home rw shared:43 - ext4 /dev/sda4 rw\n",
                          {QStringLiteral("/boot/efi"), QStringLiteral("/media/player/Data Disk"),
                              QStringLiteral("/run/media/player/GAMES"), QStringLiteral("/mnt/games")}},
        MountTableCase {"WindowsPartitionsAnywhere",
            "70 26 8:5 / /windows rw - ntfs3 /dev/sda5 rw\n71 26 8:6 / /srv/c rw - fuseblk /dev/sda6 rw\n"
            "72 26 8:7 / /stick rw - exfat /dev/sdb1 rw\n",
            {QStringLiteral("/windows"), QStringLiteral("/srv/c"), QStringLiteral("/stick")}},
        MountTableCase {"NetworkAndKernelMounts",
            "80 26 0:40 / /mnt/nas rw - nfs4 nas:/export rw\n81 26 0:41 / /mnt/share rw - cifs //nas/share rw\n"
            "82 26 0:42 / /mnt/ssh rw - fuse.sshfs me@host: rw\n83 26 0:43 / /media/auto rw - autofs systemd-1 rw\n"
            "84 26 0:44 / /mnt/ram rw - tmpfs tmpfs rw\n85 26 0:45 / /proc rw - proc proc rw\n",
            {}},
        MountTableCase {"MountedTwice",
            "90 26 8:1 / /mnt/d rw - ntfs3 /dev/sda1 rw\n91 26 8:1 / /mnt/d rw - ntfs3 /dev/sda1 rw\n",
            {QStringLiteral("/mnt/d")}},
        MountTableCase {"BrokenLines", "garbage\n1 2 3 - ext4\n\n92 26 8:1 / mnt/relative rw - ntfs3 /dev/x rw\n", {}},
        MountTableCase {"MountRootItself", "93 26 8:1 / /mnt/ rw - ext4 /dev/sda1 rw\n", {}}),
    caseName<MountTableCase>);

struct DesktopEntryCase {
    const char *name;
    const char *entry;
    const char *prefix; // UTF-8
    // Empty when the entry has no Path, and also when it does not start Wine, whatever its Path
    // says.
    const char *workingFolder;
};

class DesktopEntryTest : public ::testing::TestWithParam<DesktopEntryCase> { };

TEST_P(DesktopEntryTest, NamesThePrefixAndFolderOfAWineProgram)
{
    const WineDesktopEntry entry = wineDesktopEntry(QByteArray(GetParam().entry));
    // An empty expectation matches a null string too, since QString compares the two as equal.
    EXPECT_EQ(entry.prefix, QString::fromUtf8(GetParam().prefix));
    EXPECT_EQ(entry.workingFolder, QString::fromUtf8(GetParam().workingFolder));
}

// WINEPREFIX comes first. Without it the prefix is what stands before /drive_c in the program's
// path or in Path: /home/p/pfx/drive_c/Games/WoT gives /home/p/pfx. A blank may be escaped by one
// backslash or by two. An entry that starts another program gives nothing even if it sets
// WINEPREFIX, and lines in a later group, such as a Desktop Action, do not count for the entry.
INSTANTIATE_TEST_SUITE_P(Entries, DesktopEntryTest,
    ::testing::Values(
        DesktopEntryCase {"MenuBuilder",
            "[Desktop Entry]\nName=World of Tanks\nExec=env WINEPREFIX=\"/home/p/Мои префиксы/wot\" wine "
            "C:\\\\windows\\\\command\\\\start.exe /Unix /home/p/Мои\\ префиксы/wot/dosdevices/c:/users/p/"
            "Desktop/World\\ of\\ Tanks.lnk\nType=Application\nPath=/home/p/Мои префиксы/wot/dosdevices/c:/Games/WoT/\n",
            "/home/p/Мои префиксы/wot", "/home/p/Мои префиксы/wot/dosdevices/c:/Games/WoT/"},
        DesktopEntryCase {"OlderMenuBuilder",
            "[Desktop Entry]\nExec=env WINEPREFIX=\"/home/p/.wine\" wine C:\\\\\\\\ProgramData\\\\\\\\Microsoft\\\\\\\\WoT.lnk\n",
            "/home/p/.wine", ""},
        DesktopEntryCase {"NoPrefixVariable",
            "[Desktop Entry]\nExec=wine start /unix /home/p/pfx/drive_c/users/Public/Desktop/WoT.lnk\n", "/home/p/pfx",
            ""},
        DesktopEntryCase {"PrefixOfTheWorkingFolder",
            "[Desktop Entry]\nExec=/usr/bin/wine64 WorldOfTanks.exe\nPath=/home/p/pfx/drive_c/Games/WoT\n",
            "/home/p/pfx", "/home/p/pfx/drive_c/Games/WoT"},
        DesktopEntryCase {"EscapedBlanks", "[Desktop Entry]\nExec=env WINEPREFIX=/home/p/my\\\\ prefix wine a.exe\n",
            "/home/p/my prefix", ""},
        DesktopEntryCase {"NotAWineProgram",
            "[Desktop Entry]\nExec=env WINEPREFIX=/home/p/pfx firefox %u\nPath=/home/p/pfx/drive_c\n", "", ""},
        DesktopEntryCase {"ActionIsNotTheEntry",
            "[Desktop Entry]\nExec=firefox\n[Desktop Action wot]\nExec=env WINEPREFIX=/home/p/pfx wine a.exe\n", "",
            ""},
        DesktopEntryCase {"Garbage", "\x01\x02=\"\\", "", ""}),
    caseName<DesktopEntryCase>);

TEST(SteamShortcuts, ReadsEachShortcutAsSteamWritesIt)
{
    // The two differ on purpose: a large number and a small one, plain and Cyrillic text, a start
    // folder and none.
    const QByteArray file = steamShortcutsFile(
        {{3123456789u, QStringLiteral("A"), QStringLiteral("\"/opt/a/a.exe\""), QStringLiteral("\"/opt/a/\"")},
            {7u, QString::fromUtf8("Мир танков"), QString::fromUtf8("\"/игры/wot/WorldOfTanks.exe\""), QString()}});
    const QList<SteamShortcut> shortcuts = steamShortcutsFromVdf(file);
    ASSERT_EQ(shortcuts.size(), 2);
    // Larger than 2147483647, so a reader that took the four bytes as signed would give
    // -1171510507.
    EXPECT_EQ(shortcuts.at(0).appId, 3123456789u);
    // The quotes are still there: the reader hands paths on as stored, and whoever uses them has
    // to take the quotes off.
    EXPECT_EQ(shortcuts.at(0).exe, QStringLiteral("\"/opt/a/a.exe\""));
    EXPECT_EQ(shortcuts.at(0).startDir, QStringLiteral("\"/opt/a/\""));
    EXPECT_EQ(shortcuts.at(1).exe, QString::fromUtf8("\"/игры/wot/WorldOfTanks.exe\""));

    // Cut anywhere, the file gives the shortcuts it still holds whole or in part, and never more.
    for (qsizetype length = 0; length < file.size(); ++length) {
        // Tries each length from nothing up to one byte short of the whole, so a cut falls within
        // every key, number and text.
        const QList<SteamShortcut> cut = steamShortcutsFromVdf(file.left(length));
        ASSERT_LE(cut.size(), 2) << length;
        if (!cut.isEmpty()) {
            // A shortcut may be given in part, but not before its number has been read in full; a
            // half-read or zero number fails here.
            ASSERT_EQ(cut.first().appId, 3123456789u) << length;
        }
    }
    // Older releases wrote the keys in small letters.
    QByteArray older = file;
    // The new keys are as long as the old ones, so the rest of the binary file is untouched. The
    // search minds letter case, so the ".exe" in the paths stays as it is.
    older.replace("Exe", "exe").replace("StartDir", "startdir");
    const QList<SteamShortcut> fromOlder = steamShortcutsFromVdf(older);
    ASSERT_EQ(fromOlder.size(), 2);
    EXPECT_EQ(fromOlder.at(0).exe, shortcuts.at(0).exe);
    EXPECT_EQ(fromOlder.at(0).startDir, shortcuts.at(0).startDir);
    // The first byte opens no known kind of entry, so reading ends with an empty list.
    EXPECT_TRUE(steamShortcutsFromVdf("\x7f garbage").isEmpty());
}

} // namespace
} // namespace zarn::test

#endif

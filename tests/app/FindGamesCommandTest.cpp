// zarn-config find-games through the built program, on a home folder of its own that holds the
// game in four kinds of Wine prefix, and --game-dir with each folder it lists.
#include "TestSupport.h"

#include "document/GameFolder.h"
#include "document/GamePaths.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

// Begins with a slash because it is appended straight to a folder path that has none at its end.
const QString kModsBelowGame = QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods");

// GoogleTest builds a new fixture for each test, so each one starts with an empty home folder and
// its own copy of the environment. The environment goes only to the child process; the test's own
// stays as it was.
class FindGamesCommand : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so this replaces the HOME inherited from the
    // system. Without it the results would depend on the real home folder of whoever runs the
    // tests.
    FindGamesCommand() { environment.insert(QStringLiteral("HOME"), home.path()); }

    ProgramRun run(const QStringList &arguments) const { return runZarnConfig(arguments, environment); }
    // A game folder below the fake home; with the mod, the shipped mod_zarn.json and skin loader.
    QString game(const QString &relative, bool withMod) const
    {
        // The path is returned without a trailing slash; expectations add one where the program
        // prints it.
        const QString folder = home.path() + QLatin1Char('/') + relative;
        EXPECT_TRUE(QDir().mkpath(folder + QStringLiteral("/res_mods")));
        addGameProgram(folder);
        if (withMod) {
            writeFile(folder + kModsBelowGame + QStringLiteral("/mod_zarn.json"), shippedConfig());
            writeFile(folder + kModsBelowGame + QStringLiteral("/mod_zarn/skins/skinLoader.json"), shippedSkinLoader());
        }
        return folder;
    }

    QTemporaryDir home;
    // WINEPREFIX is Wine's own variable for the prefix in use. A value left over from the machine
    // running the tests could bring in a folder from outside the fake home.
    QProcessEnvironment environment = [] {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("WINEPREFIX"));
        return e;
    }();
};

#ifndef Q_OS_WIN
TEST_F(FindGamesCommand, ListsTheGameInEveryKindOfPrefixOnceAndEachListedFolderReads)
{
    const QString wine = game(QString::fromUtf8(".wine/drive_c/Games/Мир танков"), true);
    const QString lutrisPrefix = home.path() + QString::fromUtf8("/Игры/lutris-prefix");
    // The one game here without the mod, so both outcomes of the loop at the end are exercised.
    const QString lutris = game(QString::fromUtf8("Игры/lutris-prefix/drive_c/Games/World_of_Tanks"), false);
    // The exe is a bare file name, so the prefix line is what tells where the game lies.
    writeFile(home.path() + QStringLiteral("/.config/lutris/games/wot.yml"),
        QStringLiteral("game:\n  exe: WorldOfTanks.exe\n  prefix: %1\nname: World of Tanks\n")
            .arg(lutrisPrefix)
            .toUtf8());
    const QString bottles
        = game(QString::fromUtf8(".local/share/bottles/bottles/Танки/drive_c/Program Files/Мир танков"), true);
    const QString library = home.path() + QStringLiteral("/SteamLibrary");
    // The library lies outside Steam's own folder, and this file is what leads to it.
    writeFile(home.path() + QStringLiteral("/.local/share/Steam/steamapps/libraryfolders.vdf"),
        QStringLiteral("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t}\n}\n").arg(library).toUtf8());
    const QString proton
        = game(QStringLiteral("SteamLibrary/steamapps/compatdata/1407200/pfx/drive_c/Games/WoT"), true);
    // The same ~/.wine folder once more through a link beside it: still one line.
    ASSERT_TRUE(QFile::link(wine, home.path() + QStringLiteral("/wot-link")));

    const ProgramRun found = run({QStringLiteral("find-games")});
    EXPECT_EQ(found.status, 0) << found.err.toStdString();
    // The whole output is compared, so the order of the sources and the final newline count too.
    // In the first line the three backslashes before "twine" are one escaped backslash followed by
    // a tab: the folder ends in "\" and the next field is "wine".
    EXPECT_EQ(found.out,
        // A folder in the prefix that C: names is listed as the window's field shows it.
        QStringList(
            {QString::fromUtf8("C:\\Games\\Мир танков\\\twine\tmod"), lutris + QStringLiteral("/\tlutris\tgame"),
                bottles + QStringLiteral("/\tbottles\tmod"), proton + QStringLiteral("/\tproton\tmod")})
                .join(QLatin1Char('\n'))
            + QLatin1Char('\n'));

    // The output ends in a newline; without SkipEmptyParts the empty piece after it would fail the
    // check for three fields.
    for (const QString &line : found.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3);
        SCOPED_TRACE(fields.at(0).toStdString());
        const ProgramRun shown
            = run({QStringLiteral("--game-dir"), fields.at(0), QStringLiteral("show"), QStringLiteral("battleChat")});
        if (fields.at(2) == QLatin1String("mod")) {
            EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
            EXPECT_EQ(shown.out, QStringLiteral("battleChat\teditable\ttrue\n"));
        } else {
            // This folder has the game program and res_mods but no mod_zarn.json, so there is no
            // setting to show.
            EXPECT_NE(shown.status, 0);
        }
    }
}
#endif

#ifndef Q_OS_WIN
// Each launcher's own files, written as the launcher writes them, lead to its game.
TEST_F(FindGamesCommand, ListsTheGameOfEveryOtherLauncherOnceWithItsName)
{
    const QString root = home.path() + QLatin1Char('/');
    // ~/.wine holds the game only on D:, which its registry names (in Wine's escapes).
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral(".wine/drive_c/Program Files (x86)")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral(".wine/dosdevices")));
    // The link is made before its target exists, which a symbolic link allows; the next statement
    // creates the folder. The expected line names the target's path, not the one through
    // dosdevices.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("disk d"), root + QStringLiteral(".wine/dosdevices/d:")));
    const QString onD = game(QString::fromUtf8("disk d/Games/Мир танков"), true);
    // Two layers of escapes: four backslashes here are two in the file and one in the value, while
    // \\x41c is \x41c in the file and stands for the letter М. InstallLocation thus reads
    // D:\Games\Мир танков\, the folder made above.
    writeFile(root + QStringLiteral(".wine/system.reg"),
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
        "[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\WOT.RU.PRODUCTION] 1700000001\n"
        "#time=1da0c2b3e4f5a62\n\"DisplayName\"=\"\\x41c\\x438\\x440 \\x442\\x430\\x43d\\x43a\\x43e\\x432\"\n"
        "\"InstallLocation\"=\"D:\\\\Games\\\\\\x41c\\x438\\x440 \\x442\\x430\\x43d\\x43a\\x43e\\x432\\\\\"\n\n");
    // Lutris from Flatpak, its game file naming the program outside any prefix.
    const QString lutris = game(QStringLiteral("Games/World_of_Tanks"), false);
    writeFile(root + QStringLiteral(".var/app/net.lutris.Lutris/data/lutris/games/wot-1700000000.yml"),
        QStringLiteral("game:\n  exe: %1/WorldOfTanks.exe\nname: World of Tanks\nrunner: wine\n").arg(lutris).toUtf8());
    // Bottles keeping its bottles where the player chose.
    writeFile(root + QStringLiteral(".local/share/bottles/data.yml"),
        QStringLiteral("custom_bottles_path: %1bottles\n").arg(root).toUtf8());
    const QString bottles = game(QStringLiteral("bottles/WoT/drive_c/Games/World_of_Tanks"), false);
    // No launcher file is written for this one, nor for the winetricks and PlayOnLinux games
    // below: they have to be found from where their prefixes lie.
    const QString portProton
        = game(QStringLiteral(".local/share/PortWINE/PortProton/data/prefixes/DEFAULT/drive_c/Games/Tanki"), true);
    writeFile(root + QStringLiteral(".config/heroic/GamesConfig/Tanks.json"),
        QStringLiteral("{\n  \"Tanks\": {\n    \"winePrefix\": \"%1Heroic prefix\"\n  }\n}\n").arg(root).toUtf8());
    const QString heroic = game(QStringLiteral("Heroic prefix/drive_c/Games/WoT"), false);
    const QString winetricks = game(QStringLiteral(".local/share/wineprefixes/tanks/drive_c/Games/WoT"), false);
    const QString playOnLinux = game(QStringLiteral(".PlayOnLinux/wineprefix/WoT/drive_c/Games/WoT"), false);

    const ProgramRun found = run({QStringLiteral("find-games")});
    EXPECT_EQ(found.status, 0) << found.err.toStdString();
    // Silence on stderr also shows that no source was reported as left unfinished.
    EXPECT_EQ(found.err, QString());
    EXPECT_EQ(found.out,
        QStringList({onD + QStringLiteral("/\twine\tmod"), lutris + QStringLiteral("/\tlutris\tgame"),
                        bottles + QStringLiteral("/\tbottles\tgame"), portProton + QStringLiteral("/\tportproton\tmod"),
                        heroic + QStringLiteral("/\theroic\tgame"), winetricks + QStringLiteral("/\twinetricks\tgame"),
                        playOnLinux + QStringLiteral("/\tplayonlinux\tgame")})
                .join(QLatin1Char('\n'))
            + QLatin1Char('\n'));
}

TEST_F(FindGamesCommand, ASourceNotSearchedToItsEndIsNamedOnStderr)
{
    // Not in the default folder, which names this prefix's C:\Games\World_of_Tanks.
    game(QStringLiteral(".wine/drive_c/Games/Tanks"), false);
    // These sixty folders beside Games make the prefix more than the search goes through, yet the
    // game in it must still be listed.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/.wine/drive_c/Zoo/app %1").arg(i)));

    const ProgramRun found = run({QStringLiteral("find-games")});
    // An unfinished search is no failure once a game is found: the status stays 0 and the notice
    // goes to stderr, leaving stdout with result lines only.
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.out, QStringLiteral("C:\\Games\\Tanks\\\twine\tgame\n"));
    EXPECT_EQ(found.err,
        QString::fromUtf8(
            "zarn-config: источник «Wine (~/.wine)» просмотрен не до конца, папка с игрой может быть и там\n"));
}
#endif

// The home folder is left empty, so no source has anything to offer.
TEST_F(FindGamesCommand, NothingFoundSaysSoWithStatusOne)
{
    const ProgramRun found = run({QStringLiteral("find-games")});
    EXPECT_EQ(found.status, 1);
    EXPECT_EQ(found.out, QString());
    EXPECT_EQ(found.err, QString::fromUtf8("zarn-config: папка с игрой не найдена\n"));
}

TEST_F(FindGamesCommand, TheGameDirGivenComesFirstAndTakesNoOperands)
{
    QTemporaryDir other;
    const QString folder = other.path() + QString::fromUtf8("/Мир танков");
    // Upper case on purpose: the folder must count as a game whatever the letter case of res_mods.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/RES_MODS")));
    addGameProgram(folder);
    // No shell stands between, so the quotes reach the program as part of the argument, and it has
    // to strip them itself.
    const ProgramRun found = run(
        {QStringLiteral("--game-dir"), QLatin1Char('"') + folder + QLatin1Char('"'), QStringLiteral("find-games")});
    EXPECT_EQ(found.status, 0);
    // Only the start is compared, which leaves room for folders the search adds after the given
    // one.
    EXPECT_TRUE(
        found.out.startsWith(GameFolder::fromFieldText(folder).windowsForm() + QStringLiteral("\tgame-dir\tgame\n")))
        << found.out.toStdString();
    // Status 2 marks a wrong command line, apart from the 1 that means nothing was found.
    EXPECT_EQ(run({QStringLiteral("find-games"), QStringLiteral("extra")}).status, 2);
}

} // namespace
} // namespace zarn::test

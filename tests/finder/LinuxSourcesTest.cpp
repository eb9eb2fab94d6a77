// The launchers' prefixes and files exist on Linux only; the Windows build has no such source.
#ifndef _WIN32

#include "FinderTestSupport.h"
#include "finder/PrefixSearch.h"

#include <chrono>
#include <future>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarn::test {
namespace {

// A source, and a function that lays out its files. The layouts are lambdas without captures, as a
// plain function pointer requires, so they take all they need from the fixture handed to them.
struct LinuxSourceCase {
    const char *name;
    GameSource source;
    // Lays out the source in the fake home and returns the game folder it leads to.
    QString (*layOut)(FinderTest &test);
    // Set to true by the cases that build drive links under dosdevices; the others leave it out of
    // their initializer.
    bool needsSymbolicLinks = false;
};

class LinuxSourceTest : public FinderTest, public ::testing::WithParamInterface<LinuxSourceCase> { };

TEST_P(LinuxSourceTest, FindsTheGameOfTheSource)
{
    if (GetParam().needsSymbolicLinks)
        SKIP_ON_WINDOWS("symbolic links");
    const QString game = GetParam().layOut(*this);
    // The whole list is compared, so a second candidate, the same game listed twice or the right
    // folder under another source fails just as a missing game does.
    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GetParam().source)});
}

// Steam's own folder is entry 0 and the library the cases care about is entry 1, so a reader that
// stopped at the first entry would miss the game. The paths go in without escaping and must hold
// no quote or backslash.
const char *const kSecondLibraryVdf = R"("libraryfolders"
{
	"0"
	{
		"path"		"%1"
		"apps"
		{
			"1407200"		"0"
		}
	}
	"1"
	{
		"path"		"%2"
	}
}
)";

// Both paths are filled in by one call of arg(), which replaces the placeholders in a single pass:
// a %2 that happened to be part of the first path would stay as it is.
QString writeLibraryList(const QString &path, const QString &ownFolder, const QString &secondLibrary)
{
    writeFile(path, QString::fromUtf8(kSecondLibraryVdf).arg(ownFolder, secondLibrary).toUtf8());
    return path;
}

// A Linux folder as a Windows program inside a prefix sees it on Z:.
QString onDriveZ(const QString &folder)
{
    // /disk/WoT becomes Z:\disk\WoT. The copy is needed because replace() changes the string it is
    // called on. The result leads back to the folder only in a prefix whose z: links to the root.
    return QStringLiteral("Z:") + QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

INSTANTIATE_TEST_SUITE_P(Sources, LinuxSourceTest,
    ::testing::Values(LinuxSourceCase {"WinePrefixVariable", GameSource::winePrefixVariable,
                          [](FinderTest &test) {
                              const QString prefix = test.path(QString::fromUtf8("prefixes/Мир танков"));
                              // The variable goes into the fixture's own environment and not into
                              // that of the test process. Nothing else in this layout names the
                              // prefix.
                              test.system.environment.insert(QStringLiteral("WINEPREFIX"), prefix);
                              return makeGame(prefix + QString::fromUtf8("/drive_c/Games/Мир танков"));
                          }},
        LinuxSourceCase {"WineHome", GameSource::wineHome,
            [](FinderTest &test) {
                return makeGame(test.home(QString::fromUtf8(".wine/drive_c/Program Files (x86)/Lesta/Мир танков")));
            }},
        LinuxSourceCase {"LutrisConfigFolder", GameSource::lutris,
            [](FinderTest &test) {
                // The tilde has to be resolved against the fake home: ~/Games/world-of-tanks leads
                // to Games/world-of-tanks below it. The exe is relative to the prefix, and joined
                // to it names a program in the same game folder.
                writeText(test.home(QStringLiteral(".config/lutris/games/world-of-tanks-1700000000.yml")),
                    "game:\n  exe: drive_c/Games/World_of_Tanks/WorldOfTanks.exe\n"
                    "  prefix: ~/Games/world-of-tanks\nname: World of Tanks\nrunner: wine\n");
                return makeGame(test.home(QStringLiteral("Games/world-of-tanks/drive_c/Games/World_of_Tanks")));
            }},
        LinuxSourceCase {"LutrisDataFolder", GameSource::lutris,
            [](FinderTest &test) {
                const QString prefix = test.path(QString::fromUtf8("Игры/мир танков"));
                // Single quotes keep the text as it stands, with no backslash escapes, so this
                // case covers an absolute path with Cyrillic letters and a space that needs no
                // decoding.
                writeFile(test.home(QStringLiteral(".local/share/lutris/games/wot.yml")),
                    QStringLiteral("game:\n  prefix: '%1'\n").arg(prefix).toUtf8());
                return makeGame(prefix + QStringLiteral("/drive_c/Games/World_of_Tanks"));
            }},
        LinuxSourceCase {"Bottle", GameSource::bottles,
            [](FinderTest &test) {
                // No settings file is written for the bottle, so its folder alone must be enough
                // for it to be searched.
                return makeGame(
                    test.home(QString::fromUtf8(".local/share/bottles/bottles/Танки/drive_c/Games/Мир танков")));
            }},
        LinuxSourceCase {"FlatpakBottle", GameSource::bottles,
            [](FinderTest &test) {
                // Flatpak gives each application a data folder of its own below .var/app, which
                // takes the place of .local/share.
                return makeGame(test.home(QStringLiteral(
                    ".var/app/com.usebottles.bottles/data/bottles/bottles/WoT/drive_c/Program Files/World of Tanks")));
            }},
        LinuxSourceCase {"ProtonPrefixInSecondLibrary", GameSource::proton,
            [](FinderTest &test) {
                const QString steam = test.home(QStringLiteral(".local/share/Steam"));
                const QString library = test.path(QString::fromUtf8("Библиотека Steam"));
                // The game lies in the second library and this list is the one thing that names
                // it, so the case passes only if the list is read and its paths are followed.
                writeLibraryList(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), steam, library);
                // Proton keeps the Wine prefix of an app in the pfx folder below compatdata and
                // the app's number, so drive_c is one level deeper than in a plain prefix.
                return makeGame(library
                    + QStringLiteral("/steamapps/compatdata/1407200/pfx/drive_c/Program Files (x86)/World of Tanks"));
            }},
        LinuxSourceCase {"ProtonPrefixOfFlatpakSteam", GameSource::proton,
            [](FinderTest &test) {
                // No library list exists here: Steam's own folder has to be searched even when
                // nothing names it as a library.
                return makeGame(test.home(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam/"
                                                         "steamapps/compatdata/1407200/pfx/drive_c/Games/WoT")));
            }},
        LinuxSourceCase {"LutrisFromFlatpak", GameSource::lutris,
            [](FinderTest &test) {
                // The game file lies in the Flatpak's data folder, yet the tilde in it still means
                // the user's home and not a folder below .var/app.
                writeText(test.home(QStringLiteral(".var/app/net.lutris.Lutris/data/lutris/games/wot-1.yml")),
                    "game:\n  prefix: ~/Games/wot\nname: World of Tanks\nrunner: wine\n");
                return makeGame(test.home(QStringLiteral("Games/wot/drive_c/Games/World_of_Tanks")));
            }},
        LinuxSourceCase {"PortProton", GameSource::portProton,
            [](FinderTest &test) {
                return makeGame(test.home(QString::fromUtf8(
                    ".local/share/PortWINE/PortProton/data/prefixes/DEFAULT/drive_c/Games/Мир танков")));
            }},
        LinuxSourceCase {"PortProtonOfAnOlderRelease", GameSource::portProton,
            [](FinderTest &test) {
                // Both the root folder and the prefix name differ from the case before, so neither
                // .local/share nor DEFAULT may be taken for granted.
                return makeGame(
                    test.home(QStringLiteral("PortWINE/PortProton/data/prefixes/LGC/drive_c/Games/World_of_Tanks")));
            }},
        LinuxSourceCase {"PortProtonFromFlatpak", GameSource::portProton,
            [](FinderTest &test) {
                return makeGame(test.home(QStringLiteral(".var/app/ru.linux_gaming.PortProton/data/PortWINE/PortProton/"
                                                         "data/prefixes/DEFAULT/drive_c/Games/Tanki")));
            }},
        LinuxSourceCase {"HeroicGameSettingsNameThePrefix", GameSource::heroic,
            [](FinderTest &test) {
                const QString prefix = test.path(QString::fromUtf8("Диск/Префикс танков"));
                // The settings sit under the game's own key, beside a "version" that is a string
                // and not an object. The reader has to pass over such a member without giving up
                // the file.
                writeFile(test.home(QStringLiteral(".config/heroic/GamesConfig/Tanks.json")),
                    QStringLiteral(
                        "{\n  \"Tanks\": {\n    \"autoInstallDxvk\": true,\n    \"winePrefix\": \"%1\",\n"
                        "    \"wineVersion\": {\"name\": \"Wine - Wine-GE-latest\", \"type\": \"wine\"}\n  },\n"
                        "  \"version\": \"v0\"\n}\n")
                        .arg(prefix)
                        .toUtf8());
                return makeGame(prefix + QString::fromUtf8("/drive_c/Games/Мир танков"));
            }},
        LinuxSourceCase {"HeroicFromFlatpakWithProton", GameSource::heroic,
            [](FinderTest &test) {
                // With a wineVersion of type proton, the folder named by winePrefix is not the
                // prefix itself: WoT holds pfx, and drive_c lies in that.
                writeText(
                    test.home(QStringLiteral(".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/a1.json")),
                    "{\"a1\": {\"winePrefix\": \"~/Games/Heroic/Prefixes/WoT\", "
                    "\"wineVersion\": {\"name\": \"Proton - GE-Proton\", \"type\": \"proton\"}}}");
                return makeGame(
                    test.home(QStringLiteral("Games/Heroic/Prefixes/WoT/pfx/drive_c/Games/World_of_Tanks")));
            }},
        LinuxSourceCase {"HeroicDefaultPrefixFolder", GameSource::heroic,
            [](FinderTest &test) {
                // Without any settings file the default folder is searched, and the prefix lies
                // two levels below Prefixes, in "default" and then in a folder named after the
                // game.
                return makeGame(
                    test.home(QString::fromUtf8("Games/Heroic/Prefixes/default/Мир танков/drive_c/Games/Мир танков")));
            }},
        LinuxSourceCase {"HeroicDefaultPrefixFolderOfItsSettings", GameSource::heroic,
            [](FinderTest &test) {
                const QString prefixes = test.path(QStringLiteral("games disk/prefixes"));
                // The default folder is moved by the settings here. Each game has its own folder
                // directly below it, and this one holds its prefix in pfx, so both forms of prefix
                // have to be tried in a default folder too.
                writeFile(test.home(QStringLiteral(".config/heroic/config.json")),
                    QStringLiteral("{\"defaultSettings\": {\"defaultWinePrefix\": \"%1\"}, \"version\": \"v0\"}")
                        .arg(prefixes)
                        .toUtf8());
                return makeGame(prefixes + QStringLiteral("/World of Tanks/pfx/drive_c/Games/World_of_Tanks"));
            }},
        LinuxSourceCase {"Winetricks", GameSource::winetricks,
            [](FinderTest &test) {
                return makeGame(
                    test.home(QStringLiteral(".local/share/wineprefixes/wot/drive_c/Program Files/World of Tanks")));
            }},
        LinuxSourceCase {"WinetricksInTheDataFolderOfTheSession", GameSource::winetricks,
            [](FinderTest &test) {
                const QString data = test.path(QStringLiteral("data"));
                // XDG_DATA_HOME replaces .local/share as a whole, so wineprefixes is looked for
                // directly below the folder it names.
                test.system.environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
                return makeGame(data + QStringLiteral("/wineprefixes/tanks/drive_c/Games/World_of_Tanks"));
            }},
        LinuxSourceCase {"PlayOnLinux", GameSource::playOnLinux,
            [](FinderTest &test) {
                return makeGame(
                    test.home(QStringLiteral(".PlayOnLinux/wineprefix/WorldOfTanks/drive_c/Games/World_of_Tanks")));
            }},
        LinuxSourceCase {"ProtonOfDebiansSteamPackage", GameSource::proton,
            [](FinderTest &test) {
                return makeGame(test.home(QStringLiteral(".steam/debian-installation/"
                                                         "steamapps/compatdata/1407200/pfx/drive_c/Games/WoT")));
            }},
        LinuxSourceCase {"ProtonOfSteamFromSnap", GameSource::proton,
            [](FinderTest &test) {
                return makeGame(test.home(QStringLiteral("snap/steam/common/.local/share/Steam/"
                                                         "steamapps/compatdata/1407200/pfx/drive_c/Games/WoT")));
            }},
        LinuxSourceCase {"SteamLibraryGameOnLinux", GameSource::steamLibrary,
            [](FinderTest &test) {
                const QString steam = test.home(QStringLiteral(".steam/steam"));
                const QString library = test.path(QStringLiteral("SteamLibrary"));
                // The list is in config here, where the Proton case has it in steamapps. The game
                // itself lies in steamapps/common of the second library, outside any prefix, hence
                // the different source.
                writeLibraryList(steam + QStringLiteral("/config/libraryfolders.vdf"), steam, library);
                return makeGame(library + QString::fromUtf8("/steamapps/common/Мир танков"));
            }},
        // Installed on D:, which the prefix links to another disk: only the registry names it.
        LinuxSourceCase {"RegistryNamesTheGameOnAnotherDrive", GameSource::wineHome,
            [](FinderTest &test) {
                const QString prefix = test.home(QStringLiteral(".wine"));
                // The prefix has a drive_c, but with no game in it, so a walk of that drive finds
                // nothing and the registry has to lead to the game.
                makeFolder(prefix + QStringLiteral("/drive_c/Program Files (x86)"));
                // The target is the first argument and the link the second. The folder is made
                // first, and d: then points to it, as Wine maps a drive letter to a Linux folder.
                makeLink(
                    makeFolder(test.path(QString::fromUtf8("второй диск"))), prefix + QStringLiteral("/dosdevices/d:"));
                writeFile(prefix + QStringLiteral("/system.reg"),
                    wineRegistryFile({{kUninstallKey32 + QStringLiteral("WOT.RU.PRODUCTION"),
                        QString::fromUtf8("Мир танков"), QString::fromUtf8("D:\\Games\\Мир танков\\")}}));
                return makeGame(test.path(QString::fromUtf8("второй диск/Games/Мир танков")));
            },
            true},
        LinuxSourceCase {"RegistryOfALutrisPrefixNamesTheGameOnZ", GameSource::lutris,
            [](FinderTest &test) {
                const QString prefix = test.home(QStringLiteral("Games/lutris-wot"));
                // The empty exe leads nowhere, so the prefix is all that this file contributes.
                writeText(test.home(QStringLiteral(".local/share/lutris/games/wot.yml")),
                    "game:\n  exe: ''\n  prefix: ~/Games/lutris-wot\nname: World of Tanks\nrunner: wine\n");
                makeFolder(prefix + QStringLiteral("/drive_c"));
                makeLink(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
                // The game is made before the registry file because its path goes into that file,
                // turned into a path on Z:.
                const QString game = makeGame(test.path(QStringLiteral("linux disk/World_of_Tanks_EU")));
                // This entry is in user.reg, while the case before uses system.reg: both files of
                // a prefix have to be read.
                writeFile(prefix + QStringLiteral("/user.reg"),
                    wineRegistryFile({{kUninstallKey + QStringLiteral("WOT.EU.PRODUCTION"),
                        QStringLiteral("World of Tanks EU"), onDriveZ(game)}}));
                return game;
            },
            true},
        LinuxSourceCase {"LutrisProgramOutsideAnyPrefix", GameSource::lutris,
            [](FinderTest &test) {
                const QString game = makeGame(test.path(QString::fromUtf8("Диск/World_of_Tanks")));
                // The program named below sits in win64, so the game folder is one level above the
                // folder of the exe. The prefix in the same file is not created, which leaves the
                // exe as the single way to the game.
                makeFolder(game + QStringLiteral("/win64"));
                writeFile(test.home(QStringLiteral(".config/lutris/games/wot-1700000000.yml")),
                    QStringLiteral("game:\n  exe: %1/win64/WorldOfTanks.exe\n  prefix: ~/Games/wine-prefix\n"
                                   "name: World of Tanks\nrunner: wine\n")
                        .arg(game)
                        .toUtf8());
                return game;
            }},
        LinuxSourceCase {"BottleAtThePathThePlayerChose", GameSource::bottles,
            [](FinderTest &test) {
                const QString bottles = test.path(QString::fromUtf8("Мои бутылки"));
                // The path is quoted as PyYAML would write it, so the Cyrillic letters may arrive
                // as escapes. Bottles lie directly below the chosen folder, without the further
                // "bottles" level of the default place.
                writeFile(test.home(QStringLiteral(".local/share/bottles/data.yml")),
                    "custom_bottles_path: " + pyYamlQuoted(bottles) + "\nfunding_dialog_dismissed: true\n");
                return makeGame(bottles + QString::fromUtf8("/Танки/drive_c/Games/World_of_Tanks"));
            }}),
    caseName<LinuxSourceCase>);

// Gives several sources something that no longer leads anywhere, beside one good prefix. The game
// must be found once and under its own source, so a bad entry may neither end the search nor add a
// candidate.
TEST_F(FinderTest, StaleEntriesOfEverySourceAreSkipped)
{
    system.environment.insert(QStringLiteral("WINEPREFIX"), path(QStringLiteral("removed prefix")));
    writeText(home(QStringLiteral(".config/lutris/games/old.yml")), "game:\n  prefix: /nowhere/at/all\n");
    // The bracket and the quote are left open, so the text is no YAML and the file has no prefix
    // to offer.
    writeText(home(QStringLiteral(".local/share/lutris/games/broken.yml")), "game: [\n  prefix: '\n");
    // A plain file where a bottle's folder is expected, followed by a folder without a drive_c.
    writeText(home(QStringLiteral(".local/share/bottles/bottles/not a bottle")), "a file");
    makeFolder(home(QStringLiteral(".local/share/bottles/bottles/empty bottle")));
    const QString steam = home(QStringLiteral(".local/share/Steam"));
    // The second library is listed but its folder does not exist, as with a disk that is not
    // connected.
    writeLibraryList(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), steam, path(QStringLiteral("unplugged")));
    // The app's folder is there but has no pfx in it, so there is no prefix to search.
    makeFolder(steam + QStringLiteral("/steamapps/compatdata/1407200"));
    const QString game = makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::wineHome)});
}

// A launcher's value or a variable that begins with ':' is a relative path, which no launcher
// means: it is neither one of the program's resources nor a folder below the working folder, even
// when the working folder holds a prefix of that name.
TEST_F(FinderTest, PathsBeginningWithAColonLeadNowhere)
{
    SKIP_ON_WINDOWS("a Windows name holds no ':'");
    // The working folder belongs to the whole process, so it is kept here and put back as soon as
    // the search is done.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path(QString())));
    // These games lie exactly where the values below would lead if they were taken as relative:
    // :/wot, joined to the working folder, is the prefix made here. Without them an empty result
    // would prove nothing.
    makeGame(path(QStringLiteral(":/wot/drive_c/Games/World_of_Tanks")));
    makeGame(path(QStringLiteral(":/wineprefixes/wot/drive_c/Games/World_of_Tanks")));
    makeGame(path(QStringLiteral(":/bottles/wot/drive_c/Games/World_of_Tanks")));
    system.environment.insert(QStringLiteral("WINEPREFIX"), QStringLiteral(":/wot"));
    // With a data folder of ":" the winetricks folder becomes :/wineprefixes, which is the second
    // of the games above. Qt reads paths that begin with :/ as names of its resources.
    system.environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral(":"));
    writeText(home(QStringLiteral(".config/lutris/games/wot.yml")),
        "game:\n  exe: :/wot/drive_c/Games/World_of_Tanks/WorldOfTanks.exe\n  prefix: :/wot\n");
    // This file has an exe and no prefix, so the way through the program's path is tried by itself
    // as well.
    writeText(home(QStringLiteral(".local/share/lutris/games/exe.yml")),
        "game:\n  exe: :/wot/drive_c/Games/World_of_Tanks/WorldOfTanks.exe\n");
    writeText(home(QStringLiteral(".local/share/bottles/data.yml")), "custom_bottles_path: :/bottles\n");
    writeText(home(QStringLiteral(".config/heroic/GamesConfig/wot.json")), R"({"wot": {"winePrefix": ":/wot"}})");
    writeText(home(QStringLiteral(".config/heroic/config.json")),
        R"({"defaultSettings": {"defaultWinePrefix": ":/bottles"}})");
    const QString steam = home(QStringLiteral(".local/share/Steam"));
    writeLibraryList(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), steam, QStringLiteral(":/wot"));
    // The result is stored and compared after the working folder is restored, so a mismatch cannot
    // leave the later tests in the wrong folder.
    const QList<GameCandidate> found = find();
    ASSERT_TRUE(QDir::setCurrent(previous));
    EXPECT_EQ(found, QList<GameCandidate>());

    // Nor does a home folder spelt so.
    system.home = QStringLiteral(":/home");
    // WINEPREFIX and XDG_DATA_HOME from the first half would still be set otherwise; now the home
    // folder is what remains to be tried.
    system.environment.clear();
    EXPECT_EQ(find(), QList<GameCandidate>());
}

// A way in which the folder that WINEPREFIX names can be unusable. The function gets a path at
// which nothing exists yet and puts the broken thing there.
struct BrokenPrefixCase {
    const char *name;
    // Makes the prefix WINEPREFIX names.
    void (*layOut)(const QString &prefix);
};

class BrokenPrefixTest : public FinderTest, public ::testing::WithParamInterface<BrokenPrefixCase> { };

TEST_P(BrokenPrefixTest, IsSkippedAndTheSearchGoesOn)
{
    SKIP_ON_WINDOWS("symbolic links");
    const QString prefix = path(QStringLiteral("prefix"));
    GetParam().layOut(prefix);
    system.environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    // A good prefix in the default place: finding its game shows that the broken one was passed
    // over and the search went on to the next source.
    const QString game = makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::wineHome)});
}

// DanglingLink points to a name that is not created. LinkLoop makes two links that point to each
// other, so resolving either of them fails in the system instead of ending at a folder.
INSTANTIATE_TEST_SUITE_P(Prefixes, BrokenPrefixTest,
    ::testing::Values(BrokenPrefixCase {"File", [](const QString &prefix) { writeText(prefix, "not a folder"); }},
        BrokenPrefixCase {"DriveIsAFile",
            [](const QString &prefix) { writeText(prefix + QStringLiteral("/drive_c"), "not a folder"); }},
        BrokenPrefixCase {"DanglingLink",
            [](const QString &prefix) { makeLink(prefix + QStringLiteral(" that was removed"), prefix); }},
        BrokenPrefixCase {"LinkLoop",
            [](const QString &prefix) {
                makeLink(prefix + QStringLiteral(" loop"), prefix);
                makeLink(prefix, prefix + QStringLiteral(" loop"));
            }}),
    caseName<BrokenPrefixCase>);

class PrefixDepthTest : public FinderTest, public ::testing::WithParamInterface<int> { };

// A game folder directly in drive_c/Games is at level 2.
TEST_P(PrefixDepthTest, FindsGamesDownToTheFourthLevel)
{
    const int level = GetParam();
    QString game = home(QStringLiteral(".wine/drive_c"));
    // Adds level - 1 folders, and the game comes below them: level 1 gives drive_c/World of Tanks,
    // level 2 gives drive_c/level 1/World of Tanks.
    for (int i = 1; i < level; ++i)
        game += QStringLiteral("/level %1").arg(i);
    // The name is appended to the variable itself, so that the candidate expected below has the
    // full path.
    makeGame(game += QStringLiteral("/World of Tanks"));

    const QList<GameCandidate> expected
        = level <= 4 ? QList {candidate(game, GameSource::wineHome)} : QList<GameCandidate> {};
    EXPECT_EQ(find(), expected);
}

// 4 and 5 are the two sides of the limit. The parameter is a bare number, so the name is built
// here; GoogleTest accepts only letters, digits and underscores in it.
INSTANTIATE_TEST_SUITE_P(Levels, PrefixDepthTest, ::testing::Values(1, 2, 4, 5),
    [](const ::testing::TestParamInfo<int> &level) { return "Level" + std::to_string(level.param); });

TEST_F(FinderTest, PrefixWalkFollowsNoLinkAndLeavesOutTheWindowsFolder)
{
    SKIP_ON_WINDOWS("symbolic links");
    const QString driveC = home(QStringLiteral(".wine/drive_c"));
    const QString game = makeGame(driveC + QStringLiteral("/Games/World_of_Tanks"));
    // Wine links the user's folders into the home folder; a game there belongs to no prefix.
    makeGame(home(QStringLiteral("Documents/World of Tanks")));
    // The game is complete and would be accepted if the walk went through this link, so its
    // absence from the result shows that the link was not followed.
    makeLink(home(QStringLiteral("Documents")), driveC + QStringLiteral("/users/player/Documents"));
    // A link back to the top of the drive: following it would lead to the same folders again, each
    // time under a longer path.
    makeLink(driveC, driveC + QStringLiteral("/Games/back to drive_c"));
    // A valid game at level 2, well within the depth of the walk; being below the windows folder
    // is all that keeps it out.
    makeGame(driveC + QStringLiteral("/windows/World of Tanks"));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::wineHome)});
}

TEST_F(FinderTest, PrefixNamedByTwoSourcesIsSearchedOnceUnderTheFirst)
{
    SKIP_ON_WINDOWS("symbolic links");
    const QString game = makeGame(home(QString::fromUtf8(".wine/drive_c/Games/Мир танков")));
    // The slash at the end makes this text differ from the other spellings of the same folder.
    // Lutris names it with a tilde and Bottles through a link, so comparing the texts would not
    // show that they are one prefix; the variable comes first and gives its name to the result.
    system.environment.insert(QStringLiteral("WINEPREFIX"), home(QStringLiteral(".wine/")));
    writeText(home(QStringLiteral(".config/lutris/games/wot.yml")), "game:\n  prefix: ~/.wine\n");
    makeLink(home(QStringLiteral(".wine")), home(QStringLiteral(".local/share/bottles/bottles/linked")));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::winePrefixVariable)});
}

// Another way to write the path of one game folder. The function may use the path it is given or
// build its own from the fixture.
struct SpellingCase {
    const char *name;
    bool linuxOnly;
    // The remembered text for the game folder at `game`.
    QString (*spell)(const FinderTest &test, const QString &game);
};

class SameFolderSpeltOtherwiseTest : public FinderTest, public ::testing::WithParamInterface<SpellingCase> { };

TEST_P(SameFolderSpeltOtherwiseTest, IsShownOnceAsFirstSpelt)
{
    if (GetParam().linuxOnly)
        SKIP_ON_WINDOWS("a Linux spelling");
    const QString game = makeGame(home(QString::fromUtf8(".wine/drive_c/Games/Мир танков")));
    // A named object, so that it lasts through both the reading of the text and the search. The
    // spelling with C: has a meaning only in relation to a Wine prefix.
    const ScopedWinePrefix winePrefix(QFile::encodeName(home(QStringLiteral(".wine"))));
    request.rememberedFolder = GameFolder::fromFieldText(GetParam().spell(*this, game));

    // The walk of .wine reaches the same folder, yet one candidate is expected: the remembered
    // one, with the text as the user's field shows it and not as the walk would spell it.
    EXPECT_EQ(find(), QList<GameCandidate> {candidate(request.rememberedFolder.fieldText(), GameSource::remembered)});
}

INSTANTIATE_TEST_SUITE_P(Spellings, SameFolderSpeltOtherwiseTest,
    ::testing::Values(
        SpellingCase {"DriveLetterInTheWinePrefix", true,
            [](const FinderTest &, const QString &) { return QString::fromUtf8("C:\\Games\\Мир танков\\"); }},
        SpellingCase {"DoubledAndTrailingSeparators", false,
            [](const FinderTest &test, const QString &) {
                return test.home(QString::fromUtf8("/.wine/drive_c//Games/Мир танков//"));
            }},
        SpellingCase {"Backslashes", false,
            [](const FinderTest &, const QString &game) {
                return QString(game).replace(QLatin1Char('/'), QLatin1Char('\\'));
            }},
        SpellingCase {"QuotedAsPasted", false,
            [](const FinderTest &, const QString &game) { return QStringLiteral(" \"%1\"\n").arg(game); }},
        SpellingCase {"SymbolicLink", true,
            [](const FinderTest &test, const QString &game) {
                // The text is the path of the link and not of its target, so the two are known to
                // be one folder only once the link is resolved.
                return makeLink(game, test.path(QStringLiteral("game link")));
            }}),
    caseName<SpellingCase>);

// The mod pack's own tree unpacked somewhere holds res_mods with the mod in it, but no program: it
// is no game folder, nor is a folder whose res_mods is a FIFO.
TEST_F(FinderTest, AResModsWithoutTheGamesProgramIsNoGame)
{
    const QString unpacked = home(QStringLiteral(".wine/drive_c/Games/zarn"));
    writeFile(unpacked + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json"), shippedConfig());
    writeText(unpacked + QStringLiteral("/readme.txt"), "the mod pack");
    const QString game = makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));
    // The same folder is offered twice, by the walk of the prefix and as the remembered one. Both
    // ways have to turn it down, or it would appear beside the real game.
    request.rememberedFolder = GameFolder::fromFieldText(unpacked);

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::wineHome)});
}

TEST_F(FinderTest, AGameFolderThatIsALinkIsCheckedWhereItPointsAndNeverWalkedInto)
{
    SKIP_ON_WINDOWS("symbolic links");
    const QString driveC = home(QStringLiteral(".wine/drive_c"));
    // makeLink returns the path of the link, and that is the path expected below: the target
    // decides whether it is a game, but the candidate keeps the place inside the prefix.
    const QString link = makeLink(
        makeGame(path(QStringLiteral("other disk/World_of_Tanks"))), driveC + QStringLiteral("/Games/World_of_Tanks"));
    // A linked folder that holds a game is no game folder itself, and is not walked.
    makeGame(path(QStringLiteral("library/Tanks")));
    makeLink(path(QStringLiteral("library")), driveC + QStringLiteral("/Games/library"));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(link, GameSource::wineHome)});
}

// A prefix's drive_c as wineboot makes it, with the links to the home folder's folders and the
// drive links. Below users, ProgramData and windows lie most of its folders.
void layOutFreshPrefix(const QString &prefix, const QString &home)
{
    // Static, so the lists are built once although the function runs for a hundred prefixes.
    // Naming the deepest folders is enough, as their parents come into being with them.
    static const QStringList kFolders = {QStringLiteral("windows/system32/drivers/etc"),
        QStringLiteral("windows/system32/spool/drivers/color"), QStringLiteral("windows/system32/gecko/plugin"),
        QStringLiteral("windows/syswow64"), QStringLiteral("windows/Fonts"), QStringLiteral("windows/inf"),
        QStringLiteral("windows/help"), QStringLiteral("windows/logs"), QStringLiteral("windows/temp"),
        QStringLiteral("windows/Microsoft.NET/Framework/v4.0.30319"), QStringLiteral("windows/mono/mono-2.0"),
        QStringLiteral("windows/winsxs/manifests"), QStringLiteral("users/Public/Desktop"),
        QStringLiteral("users/Public/Documents"), QStringLiteral("users/Public/Music"),
        QStringLiteral("users/Public/Pictures"), QStringLiteral("users/Public/Videos"),
        QStringLiteral("users/player/AppData/Local/Microsoft/Windows/INetCache"),
        QStringLiteral("users/player/AppData/Local/Temp"), QStringLiteral("users/player/AppData/LocalLow"),
        QStringLiteral("users/player/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Startup"),
        QStringLiteral("users/player/Contacts"), QStringLiteral("users/player/Favorites"),
        QStringLiteral("users/player/Links"), QStringLiteral("users/player/Saved Games"),
        QStringLiteral("users/player/Searches"),
        QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs/Administrative Tools"),
        QStringLiteral("ProgramData/Microsoft/Windows/Templates"), QStringLiteral("ProgramData/Package Cache")};
    static const QStringList kProgramFolders
        = {QStringLiteral("Common Files/System/ADO"), QStringLiteral("Common Files/System/OLE DB"),
            QStringLiteral("Common Files/Microsoft Shared/TextConv"), QStringLiteral("Internet Explorer"),
            QStringLiteral("Windows Media Player"), QStringLiteral("Windows NT/Accessories")};
    const QString driveC = prefix + QStringLiteral("/drive_c/");
    for (const QString &folder : kFolders)
        makeFolder(driveC + folder);
    for (const QString &programs : {QStringLiteral("Program Files/"), QStringLiteral("Program Files (x86)/")}) {
        for (const QString &folder : kProgramFolders)
            makeFolder(driveC + programs + folder);
    }
    // The targets need not exist, as a link can be made without one. What counts is that these
    // entries are links, which the walk leaves alone.
    for (const QString &folder : {QStringLiteral("Desktop"), QStringLiteral("Documents"), QStringLiteral("Downloads"),
             QStringLiteral("Music"), QStringLiteral("Pictures"), QStringLiteral("Videos")})
        makeLink(home + QLatin1Char('/') + folder, driveC + QStringLiteral("users/player/") + folder);
    // A relative target is resolved from the folder that holds the link, so ../drive_c seen from
    // dosdevices is the drive_c of this very prefix.
    makeLink(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
    makeLink(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
    // Registry files without entries: they are there to be read, as in a real prefix, but name no
    // game.
    writeFile(prefix + QStringLiteral("/system.reg"), wineRegistryFile({}));
    writeFile(prefix + QStringLiteral("/user.reg"), wineRegistryFile({}));
}

TEST_F(FinderTest, AHundredPrefixesCostAFewFolderReadsEach)
{
    SKIP_ON_WINDOWS("symbolic links");
    const QString prefixes = home(QStringLiteral(".local/share/wineprefixes"));
    // The number is padded to three digits, giving prefix 000 to prefix 099, so sorting by name
    // and by number agree.
    for (int i = 0; i < 100; ++i)
        layOutFreshPrefix(prefixes + QStringLiteral("/prefix %1").arg(i, 3, 10, QLatin1Char('0')), system.home);
    // The game is in the last prefix by name, so a search that gave up early on the many empty
    // ones before it would miss it.
    const QString game = makeGame(prefixes + QStringLiteral("/prefix 099/drive_c/Games/World_of_Tanks"));

    const GameSearchResult result = search();
    EXPECT_EQ(result.candidates, QList<GameCandidate> {candidate(game, GameSource::winetricks)});
    EXPECT_EQ(result.cutOffSources, QList<GameSource> {});
    // drive_c and its two Program Files folders in each prefix, and its list of drives, where a walk
    // of all of drive_c would list about 60; a few more for the game's own folders and for the
    // other sources' folders.
    EXPECT_LE(result.folderReads, 100 * 4 + 30);
}

TEST_F(FinderTest, APrefixLargerThanTheWalkIsNamedAsCutOff)
{
    const QString driveC = home(QStringLiteral(".wine/drive_c"));
    const QString game = makeGame(driveC + QStringLiteral("/Games/World_of_Tanks"));
    // Each round adds two folders, the app and its bin, so the drive holds more than twice as many
    // folders as the limit on reads.
    for (int i = 0; i < kPrefixFolderReads; ++i)
        makeFolder(driveC + QStringLiteral("/Zoo/app %1/bin").arg(i));
    // This game is at level 4, which the depth of the walk would allow. Its absence from the
    // result is therefore due to the limit on reads.
    makeGame(driveC + QStringLiteral("/Zoo/app 0/bin/World_of_Tanks"));

    const GameSearchResult result = search();
    EXPECT_EQ(result.candidates, QList<GameCandidate> {candidate(game, GameSource::wineHome)});
    // The game found before the limit is still reported; the source is named as well, so that the
    // caller can tell a partial search from a complete one.
    EXPECT_EQ(result.cutOffSources, QList<GameSource> {GameSource::wineHome});
}

TEST_F(FinderTest, ASourcePastItsTimeLimitIsNamedAsCutOff)
{
    makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));
    // With a limit of zero the time is up before a source can deliver, so the result does not
    // depend on the speed of the machine.
    request.sourceTimeLimit = std::chrono::milliseconds(0);

    const GameSearchResult result = search();
    EXPECT_EQ(result.candidates, QList<GameCandidate> {});
    // Asks just for this source, since the limit holds for the others too and they may be named
    // beside it.
    EXPECT_TRUE(result.cutOffSources.contains(GameSource::wineHome));
    // Running out of time is reported apart from a search that was cancelled.
    EXPECT_FALSE(result.cancelled);
}

#ifndef _WIN32
TEST_F(FinderTest, AFifoNamedResModsIsNoGame)
{
    const QString notAGame = makeFolder(home(QStringLiteral(".wine/drive_c/Games/Not a game")));
    // The program is in place, so res_mods is the one thing wrong with this folder. A check that
    // merely asked whether that name exists would accept it.
    writeText(notAGame + QStringLiteral("/WorldOfTanks.exe"), "MZ");
    ASSERT_EQ(::mkfifo(QFile::encodeName(notAGame + QStringLiteral("/res_mods")).constData(), 0600), 0);
    // Offered as the remembered folder too, so the check is tried on both ways by which a folder
    // can come in.
    request.rememberedFolder = GameFolder::fromFieldText(notAGame);

    EXPECT_EQ(find(), QList<GameCandidate> {});
}

struct FifoCase {
    const char *name;
    const char *path; // below the home folder, where the search reads a file or lists a folder
};

class FifoInPlaceTest : public FinderTest, public ::testing::WithParamInterface<FifoCase> { };

// A FIFO where the search reads: it neither blocks the search nor hides the other games. The search
// runs beside a watchdog; should it block, the watchdog opens the FIFO for writing, which lets the
// read return, so that the test fails instead of hanging.
TEST_P(FifoInPlaceTest, NeitherBlocksNorHidesTheOtherGames)
{
    const QString fifo = home(QString::fromUtf8(GetParam().path));
    // mkfifo creates no missing parents, so the folder has to be there first.
    makeFolder(QFileInfo(fifo).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // In several cases the FIFO lies inside this same prefix, as its registry file, a drive or a
    // folder, and the game next to it must still be found.
    const QString game = makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));

    // The policy is given so that the search really starts on a thread of its own. A deferred call
    // would run nothing until the result is asked for, and the wait below could not measure it.
    std::future<QList<GameCandidate>> search = std::async(std::launch::async, [this] { return find(); });
    if (search.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Opening a FIFO for writing releases a reader stuck in open(), and closing it again gives
        // that reader the end of the file. O_NONBLOCK keeps the watchdog from blocking in turn:
        // with no reader the call fails at once.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        // The thread works on this fixture, so it has to end before the test returns and the
        // fixture is destroyed.
        search.wait();
        FAIL() << "the search blocked on " << fifo.toStdString();
    }
    EXPECT_EQ(search.get(), QList<GameCandidate> {candidate(game, GameSource::wineHome)});
}

// Most of these paths stand for files that are read. Others, such as PrefixFolder, BottleFolder
// and DriveOfAPrefix, put the FIFO where a folder is expected, which the search would list and not
// open as a file. A new place that the search reads needs a line here.
INSTANTIATE_TEST_SUITE_P(Files, FifoInPlaceTest,
    ::testing::Values(FifoCase {"LutrisGameFile", ".config/lutris/games/wot.yml"},
        FifoCase {"LutrisGameFileOfFlatpak", ".var/app/net.lutris.Lutris/data/lutris/games/wot.yml"},
        FifoCase {"SteamLibraryList", ".local/share/Steam/steamapps/libraryfolders.vdf"},
        FifoCase {"SteamLibraryListInConfig", ".steam/steam/config/libraryfolders.vdf"},
        FifoCase {"HeroicGameSettings", ".config/heroic/GamesConfig/Tanks.json"},
        FifoCase {"HeroicSettings", ".config/heroic/config.json"},
        FifoCase {"PrefixFolder", ".local/share/wineprefixes/tanks"},
        FifoCase {"BottleFolder", ".local/share/bottles/bottles/tanks"},
        FifoCase {"FolderInsideAPrefix", ".wine/drive_c/Games/fifo"}, FifoCase {"WineRegistry", ".wine/system.reg"},
        FifoCase {"WineUserRegistry", ".wine/user.reg"}, FifoCase {"BottlesData", ".local/share/bottles/data.yml"},
        FifoCase {"LutrisDatabase", ".local/share/lutris/pga.db"},
        FifoCase {"LutrisDatabaseOfFlatpak", ".var/app/net.lutris.Lutris/data/lutris/pga.db"},
        FifoCase {"BottleSettings", ".local/share/bottles/bottles/tanks/bottle.yml"},
        FifoCase {"BottlePlaceholder", ".local/share/bottles/bottles/tanks/placeholder.yml"},
        FifoCase {"HeroicGamesAddedByHand", ".config/heroic/sideload_apps/library.json"},
        FifoCase {"FaugusGames", ".local/share/faugus-launcher/games.json"},
        FifoCase {"SteamShortcuts", ".local/share/Steam/userdata/42/config/shortcuts.vdf"},
        FifoCase {"WineMenuEntry", ".local/share/applications/wine/Programs/World of Tanks/World of Tanks.desktop"},
        FifoCase {"DesktopEntry", "Desktop/World of Tanks.desktop"}, FifoCase {"UserFolders", ".config/user-dirs.dirs"},
        FifoCase {"PortProtonRecord", ".config/PortProton.conf"}, FifoCase {"DriveOfAPrefix", ".wine/dosdevices/d:"}),
    caseName<FifoCase>);
#endif

} // namespace
} // namespace zarn::test

#endif

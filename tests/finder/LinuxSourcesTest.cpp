#include "FinderTestSupport.h"

namespace zarn::test {
namespace {

struct LinuxSourceCase {
    const char *name;
    GameSource source;
    // Lays out the source in the fake home and returns the game folder it leads to.
    QString (*layOut)(FinderTest &test);
};

class LinuxSourceTest : public FinderTest, public ::testing::WithParamInterface<LinuxSourceCase> { };

TEST_P(LinuxSourceTest, FindsTheGameOfTheSource)
{
    const QString game = GetParam().layOut(*this);
    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GetParam().source)});
}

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

QString writeLibraryList(const QString &path, const QString &ownFolder, const QString &secondLibrary)
{
    writeFile(path, QString::fromUtf8(kSecondLibraryVdf).arg(ownFolder, secondLibrary).toUtf8());
    return path;
}

INSTANTIATE_TEST_SUITE_P(Sources, LinuxSourceTest,
    ::testing::Values(LinuxSourceCase {"WinePrefixVariable", GameSource::winePrefixVariable,
                          [](FinderTest &test) {
                              const QString prefix = test.path(QString::fromUtf8("prefixes/Мир танков"));
                              test.system.environment.insert(QStringLiteral("WINEPREFIX"), prefix);
                              return makeGame(prefix + QString::fromUtf8("/drive_c/Games/Мир танков"));
                          }},
        LinuxSourceCase {"WineHome", GameSource::wineHome,
            [](FinderTest &test) {
                return makeGame(test.home(QString::fromUtf8(".wine/drive_c/Program Files (x86)/Lesta/Мир танков")));
            }},
        LinuxSourceCase {"LutrisConfigFolder", GameSource::lutris,
            [](FinderTest &test) {
                writeText(test.home(QStringLiteral(".config/lutris/games/world-of-tanks-1700000000.yml")),
                    "game:\n  exe: drive_c/Games/World_of_Tanks/WorldOfTanks.exe\n"
                    "  prefix: ~/Games/world-of-tanks\nname: World of Tanks\nrunner: wine\n");
                return makeGame(test.home(QStringLiteral("Games/world-of-tanks/drive_c/Games/World_of_Tanks")));
            }},
        LinuxSourceCase {"LutrisDataFolder", GameSource::lutris,
            [](FinderTest &test) {
                const QString prefix = test.path(QString::fromUtf8("Игры/мир танков"));
                writeFile(test.home(QStringLiteral(".local/share/lutris/games/wot.yml")),
                    QStringLiteral("game:\n  prefix: '%1'\n").arg(prefix).toUtf8());
                return makeGame(prefix + QStringLiteral("/drive_c/Games/World_of_Tanks"));
            }},
        LinuxSourceCase {"Bottle", GameSource::bottles,
            [](FinderTest &test) {
                return makeGame(
                    test.home(QString::fromUtf8(".local/share/bottles/bottles/Танки/drive_c/Games/Мир танков")));
            }},
        LinuxSourceCase {"FlatpakBottle", GameSource::bottles,
            [](FinderTest &test) {
                return makeGame(test.home(QStringLiteral(
                    ".var/app/com.usebottles.bottles/data/bottles/bottles/WoT/drive_c/Program Files/World of Tanks")));
            }},
        LinuxSourceCase {"ProtonPrefixInSecondLibrary", GameSource::proton,
            [](FinderTest &test) {
                const QString steam = test.home(QStringLiteral(".local/share/Steam"));
                const QString library = test.path(QString::fromUtf8("Библиотека Steam"));
                writeLibraryList(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), steam, library);
                return makeGame(library
                    + QStringLiteral("/steamapps/compatdata/1407200/pfx/drive_c/Program Files (x86)/World of Tanks"));
            }},
        LinuxSourceCase {"ProtonPrefixOfFlatpakSteam", GameSource::proton,
            [](FinderTest &test) {
                return makeGame(test.home(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam/"
                                                         "steamapps/compatdata/1407200/pfx/drive_c/Games/WoT")));
            }},
        LinuxSourceCase {"SteamLibraryGameOnLinux", GameSource::steamLibrary,
            [](FinderTest &test) {
                const QString steam = test.home(QStringLiteral(".steam/steam"));
                const QString library = test.path(QStringLiteral("SteamLibrary"));
                writeLibraryList(steam + QStringLiteral("/config/libraryfolders.vdf"), steam, library);
                return makeGame(library + QString::fromUtf8("/steamapps/common/Мир танков"));
            }}),
    caseName<LinuxSourceCase>);

TEST_F(FinderTest, StaleEntriesOfEverySourceAreSkipped)
{
    system.environment.insert(QStringLiteral("WINEPREFIX"), path(QStringLiteral("removed prefix")));
    writeText(home(QStringLiteral(".config/lutris/games/old.yml")), "game:\n  prefix: /nowhere/at/all\n");
    writeText(home(QStringLiteral(".local/share/lutris/games/broken.yml")), "game: [\n  prefix: '\n");
    writeText(home(QStringLiteral(".local/share/bottles/bottles/not a bottle")), "a file");
    makeFolder(home(QStringLiteral(".local/share/bottles/bottles/empty bottle")));
    const QString steam = home(QStringLiteral(".local/share/Steam"));
    writeLibraryList(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), steam, path(QStringLiteral("unplugged")));
    makeFolder(steam + QStringLiteral("/steamapps/compatdata/1407200"));
    const QString game = makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::wineHome)});
}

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
    const QString game = makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::wineHome)});
}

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
    for (int i = 1; i < level; ++i)
        game += QStringLiteral("/level %1").arg(i);
    makeGame(game += QStringLiteral("/World of Tanks"));

    const QList<GameCandidate> expected
        = level <= 4 ? QList {candidate(game, GameSource::wineHome)} : QList<GameCandidate> {};
    EXPECT_EQ(find(), expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, PrefixDepthTest, ::testing::Values(1, 2, 4, 5),
    [](const ::testing::TestParamInfo<int> &level) { return "Level" + std::to_string(level.param); });

TEST_F(FinderTest, PrefixWalkFollowsNoLinkAndLeavesOutTheWindowsFolder)
{
    SKIP_ON_WINDOWS("symbolic links");
    const QString driveC = home(QStringLiteral(".wine/drive_c"));
    const QString game = makeGame(driveC + QStringLiteral("/Games/World_of_Tanks"));
    // Wine links the user's folders into the home folder; a game there belongs to no prefix.
    makeGame(home(QStringLiteral("Documents/World of Tanks")));
    makeLink(home(QStringLiteral("Documents")), driveC + QStringLiteral("/users/player/Documents"));
    makeLink(driveC, driveC + QStringLiteral("/Games/back to drive_c"));
    makeGame(driveC + QStringLiteral("/windows/World of Tanks"));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::wineHome)});
}

TEST_F(FinderTest, PrefixNamedByTwoSourcesIsSearchedOnceUnderTheFirst)
{
    SKIP_ON_WINDOWS("symbolic links");
    const QString game = makeGame(home(QString::fromUtf8(".wine/drive_c/Games/Мир танков")));
    system.environment.insert(QStringLiteral("WINEPREFIX"), home(QStringLiteral(".wine/")));
    writeText(home(QStringLiteral(".config/lutris/games/wot.yml")), "game:\n  prefix: ~/.wine\n");
    makeLink(home(QStringLiteral(".wine")), home(QStringLiteral(".local/share/bottles/bottles/linked")));

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(game, GameSource::winePrefixVariable)});
}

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
    const ScopedWinePrefix winePrefix(QFile::encodeName(home(QStringLiteral(".wine"))));
    request.rememberedFolder = GetParam().spell(*this, game);

    EXPECT_EQ(find(), QList<GameCandidate> {candidate(request.rememberedFolder, GameSource::remembered)});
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
                return makeLink(game, test.path(QStringLiteral("game link")));
            }}),
    caseName<SpellingCase>);

} // namespace
} // namespace zarn::test

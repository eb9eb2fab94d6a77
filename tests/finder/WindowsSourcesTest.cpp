/*
 * Runs the whole game search against a prepared FakeFinderSystem and compares the list of
 * candidates, with their order and source. A test first makes game folders, then fills the fake's
 * fields with entries, drives or shortcuts that lead to them, and last calls find(). Folders that
 * must not be reported are made as real games too, so a search that looks too widely shows up as
 * an extra candidate. The final test switches platforms and checks the recorded calls as well.
 */
#include "FinderTestSupport.h"

namespace zarn::test {
namespace {

// The Windows sources read through the fake registry, drives and start menu, on any system.
class WindowsSourcesTest : public FinderTest {
public:
    void SetUp() override
    {
        FinderTest::SetUp();
        // Set after the base set-up, so that nothing done there can replace the platform chosen
        // here.
        request.platform = FinderPlatform::windows;
    }
};

// Says what the uninstall entry points at, and in which of its fields and spellings; the switch in
// the test turns it into text once the path of the game is known.
enum class Place { installLocation, quotedLocation, quotedIcon, plainIcon, nowhere, folderAboveTheGame };

struct UninstallCase {
    const char *name;
    const char *displayName; // UTF-8
    Place place;
    bool found;
};

// WithParamInterface adds GetParam() alone. TestWithParam would bring in a second ::testing::Test
// base beside the one the fixture already has.
class UninstallEntryTest : public WindowsSourcesTest, public ::testing::WithParamInterface<UninstallCase> { };

TEST_P(UninstallEntryTest, LeadsToTheGameWhenItNamesIt)
{
    const QString game = makeGame(path(QStringLiteral("Games/World_of_Tanks")));
    UninstallEntry entry {QString::fromUtf8(GetParam().displayName), {}, {}};
    switch (GetParam().place) {
    case Place::installLocation:
        entry.installLocation = game;
        break;
    case Place::quotedLocation:
        // Yields "<game>\" with the quotes included, so both the quotes and the trailing backslash
        // have to go before the folder can be matched.
        entry.installLocation = QStringLiteral("\"%1\\\"").arg(game);
        break;
    case Place::quotedIcon:
        // Yields "<game>\WorldOfTanks.exe",0: the icon index, the quotes and the file name must be
        // taken off to arrive at the game folder.
        entry.displayIcon = QStringLiteral("\"%1\\WorldOfTanks.exe\",0").arg(game);
        break;
    case Place::plainIcon:
        // One blank instead of an empty string: the location has to count as missing for the icon
        // to be used.
        entry.installLocation = QStringLiteral(" ");
        entry.displayIcon = game + QStringLiteral("/WorldOfTanks.exe");
        break;
    case Place::nowhere:
        // No game is made at this path, so a matching name alone must not produce a candidate.
        entry.installLocation = path(QStringLiteral("Games/Removed"));
        break;
    case Place::folderAboveTheGame:
        entry.installLocation = path(QStringLiteral("Games"));
        break;
    }
    // The unrelated entry comes first, so the search has to pass over a name that does not match
    // and go on to the next entry.
    system.uninstall = {{QStringLiteral("Notepad++"), path(QStringLiteral("Games")), {}}, entry};

    const QList<GameCandidate> expected
        = GetParam().found ? QList {candidate(game, GameSource::uninstallEntry)} : QList<GameCandidate> {};
    EXPECT_EQ(find(), expected);
}

// Names match in any case, with underscores for blanks and with text after them: WORLD_OF_TANKS
// and МИР ТАНКОВ (Lesta) both count. World of Warships points at a real game folder and is still
// refused, so the name decides before the folder does.
INSTANTIATE_TEST_SUITE_P(Entries, UninstallEntryTest,
    ::testing::Values(UninstallCase {"InstallLocation", "World of Tanks", Place::installLocation, true},
        UninstallCase {"QuotedInstallLocation", "World of Tanks EU", Place::quotedLocation, true},
        UninstallCase {"IconWithIndex", "Мир танков", Place::quotedIcon, true},
        UninstallCase {"IconWhenTheLocationIsBlank", "WORLD_OF_TANKS", Place::plainIcon, true},
        UninstallCase {"RussianNameInCapitals", "МИР ТАНКОВ (Lesta)", Place::installLocation, true},
        UninstallCase {"OtherGame", "World of Warships", Place::installLocation, false},
        UninstallCase {"StaleLocation", "World of Tanks", Place::nowhere, false},
        // Only the folder the entry names is looked at, not what lies below it.
        UninstallCase {"FolderAboveTheGame", "World of Tanks", Place::folderAboveTheGame, false}),
    caseName<UninstallCase>);

TEST_F(WindowsSourcesTest, SteamLibrariesOfBothLayoutsAndTheDefaultSteamFolder)
{
    const QString steam = path(QStringLiteral("Steam"));
    const QString newLibrary = path(QStringLiteral("SteamLibrary"));
    const QString oldLibrary = path(QString::fromUtf8("Игры/Steam"));
    const QString programFiles = path(QStringLiteral("Program Files (x86)"));
    // Steam lists its own folder as "0" although steamFolders names it too, and its game is
    // expected once. The second path is written with doubled backslashes, while the expected
    // candidate is built from the spelling with slashes.
    writeFile(steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
        QStringLiteral("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t}\n"
                       "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t}\n}\n")
            .arg(steam, QString(newLibrary).replace(QLatin1Char('/'), QStringLiteral("\\\\")))
            .toUtf8());
    // The old library appears in this file alone, so its game is found only if the list under
    // config is read besides the one under steamapps.
    writeFile(steam + QStringLiteral("/config/libraryfolders.vdf"),
        QStringLiteral("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"1\"\t\t\"%1\"\n}\n")
            .arg(oldLibrary)
            .toUtf8());
    system.steamFolders = {steam};
    // Neither the Steam folder list nor a library file mentions this place; the search must add
    // /Steam to the variable's value by itself.
    system.environment.insert(QStringLiteral("ProgramFiles(x86)"), programFiles);
    const QString inSteam = makeGame(steam + QStringLiteral("/steamapps/common/World of Tanks"));
    const QString inNewLibrary = makeGame(newLibrary + QString::fromUtf8("/steamapps/common/Мир танков"));
    const QString inOldLibrary = makeGame(oldLibrary + QStringLiteral("/steamapps/common/World of Tanks"));
    const QString inProgramFiles = makeGame(programFiles + QStringLiteral("/Steam/steamapps/common/World of Tanks"));
    // A neighbour in common without a game made in it, which must not turn up in the result.
    makeFolder(steam + QStringLiteral("/steamapps/common/Half-Life"));

    EXPECT_EQ(find(),
        (QList {candidate(inSteam, GameSource::steamLibrary), candidate(inNewLibrary, GameSource::steamLibrary),
            candidate(inOldLibrary, GameSource::steamLibrary), candidate(inProgramFiles, GameSource::steamLibrary)}));
}

TEST_F(WindowsSourcesTest, StartMenuShortcutsThatNameTheGame)
{
    const QString programs = path(QStringLiteral("Start Menu/Programs"));
    // Both steps are needed: the file lets the scan of the start menu come across the shortcut,
    // and the map entry holds its target, since the text written to the file is mere filler.
    auto shortcut = [&](const QString &relative, const QString &target) {
        const QString file = programs + QLatin1Char('/') + relative;
        writeText(file, "shortcut");
        system.shortcuts.insert(FakeFinderSystem::shortcutKey(file), target);
    };
    const QString game = makeGame(path(QStringLiteral("Games/World_of_Tanks")));
    const QString launcherGame = makeGame(path(QString::fromUtf8("Lesta/Мир танков")));
    const QString otherGame = makeGame(path(QStringLiteral("Games/Other")));
    const QString deepGame = makeGame(path(QStringLiteral("Games/Deep")));
    shortcut(
        QStringLiteral("Wargaming.net/World of Tanks/World of Tanks.lnk"), game + QStringLiteral("/WorldOfTanks.exe"));
    // A helper in a subfolder of the game: the folder above the target is the game.
    shortcut(QString::fromUtf8("Мир танков.LNK"), launcherGame + QStringLiteral("/win64/Launcher.exe"));
    // The target is a real game, but the shortcut's name is of another one. The next shortcut has
    // the right name and fails on its .url ending.
    shortcut(QStringLiteral("Wargaming.net/World of Warships.lnk"), otherGame + QStringLiteral("/Other.exe"));
    shortcut(QStringLiteral("World of Tanks.url"), otherGame + QStringLiteral("/Other.exe"));
    // Three folders down is too deep, while the first shortcut, two folders down, is still read.
    shortcut(QStringLiteral("a/b/c/World of Tanks.lnk"), deepGame + QStringLiteral("/WorldOfTanks.exe"));
    shortcut(QStringLiteral("World of Tanks (removed).lnk"), path(QStringLiteral("Removed/WorldOfTanks.exe")));
    // The test puts nothing in the first folder, and the search must carry on to the second.
    system.startMenu = {path(QStringLiteral("Common Start Menu/Programs")), programs};

    // The shortcut lying directly in Programs comes before the one in subfolders, although it was
    // added later.
    EXPECT_EQ(find(), (QList {candidate(launcherGame, GameSource::startMenu), candidate(game, GameSource::startMenu)}));
}

// Just the direct subfolders of Games count. Games/Танки is found, whereas Games/Collection/World
// of Tanks lies one level too deep and the other two are outside Games. Drive C has no Games
// folder and E is never made, and neither may stop the search.
TEST_F(WindowsSourcesTest, GamesFolderOfEachFixedDrive)
{
    const QString driveC = makeFolder(path(QStringLiteral("C")));
    const QString driveD = makeFolder(path(QStringLiteral("D")));
    const QString game = makeGame(driveD + QString::fromUtf8("/Games/Танки"));
    makeGame(driveD + QStringLiteral("/Games/Collection/World of Tanks"));
    makeGame(driveD + QStringLiteral("/World of Tanks"));
    makeGame(driveC + QStringLiteral("/Other/World of Tanks"));
    system.drives = {driveC + QLatin1Char('/'), driveD + QLatin1Char('/'), path(QStringLiteral("E/"))};

    EXPECT_EQ(find(), QList {candidate(game, GameSource::gamesFolder)});
}

TEST_F(WindowsSourcesTest, FolderFoundTwiceKeepsTheFirstSourceAndSpelling)
{
    const QString drive = makeFolder(path(QStringLiteral("D")));
    const QString game = makeGame(drive + QStringLiteral("/Games/World_of_Tanks"));
    // The same folder with backslashes and two more at the end. It must be recognised as equal to
    // the path found through the drive's Games folder, or the game would be listed twice.
    const QString installerSpelling
        = QString(game).replace(QLatin1Char('/'), QLatin1Char('\\')) + QStringLiteral("\\\\");
    system.uninstall = {{QStringLiteral("World of Tanks"), installerSpelling, {}}};
    system.drives = {drive};

    EXPECT_EQ(find(), QList {candidate(installerSpelling, GameSource::uninstallEntry)});
}

// Built on the base fixture because it sets the platform itself, once for each half. The game
// under .wine would show up as a second candidate if the Windows search read the home folder.
TEST_F(FinderTest, EachPlatformReadsOnlyItsOwnSources)
{
    makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));
    const QString game = makeGame(path(QStringLiteral("D/Games/World_of_Tanks")));
    system.uninstall = {{QStringLiteral("World of Tanks"), game, {}}};
    system.drives = {path(QStringLiteral("D"))};

    request.platform = FinderPlatform::posix;
    // The result is dropped, as this half is about the calls the search leaves behind. Environment
    // variables are looked up in that record by their own names, such as ProgramFiles(x86).
    find();
    for (const char *windowsCall :
        {"uninstallEntries", "steamFoldersFromRegistry", "startMenuFolders", "fixedDrives", "ProgramFiles(x86)"})
        EXPECT_FALSE(system.calls.contains(QLatin1String(windowsCall))) << windowsCall;

    // Without this, calls recorded by the posix search would still be there and fail the checks on
    // the Windows one.
    system.calls.clear();
    request.platform = FinderPlatform::windows;
    EXPECT_EQ(find(), QList {candidate(game, GameSource::uninstallEntry)});
    for (const char *linuxCall : {"homeFolder", "WINEPREFIX"})
        EXPECT_FALSE(system.calls.contains(QLatin1String(linuxCall))) << linuxCall;
}

} // namespace
} // namespace zarn::test

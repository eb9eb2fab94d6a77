/*
 * Lays out real folders below a temporary root, runs the game search over them with a made-up
 * system, and compares the candidates found with those expected. A search test fills the fixture's
 * request and system first and calls find() last, since find() hands both to findGames together
 * with the cancel flag. Candidates are equal when folder text, source and mod mark agree, and
 * lists compare in order, so a wrong sequence fails too. The last tests stop the search early,
 * through a time limit of zero or the cancel flag.
 */
#include "FinderTestSupport.h"

#include <QSet>

namespace zarn::test {
namespace {

TEST(GameSourceTest, EverySourceHasItsOwnKeyAndACaption)
{
    QSet<QString> keys;
    // Walks the enumerators by number, so they must run from 0 without gaps and mountedDisk must
    // stay the last one; a source placed after it would not be checked.
    for (int i = 0; i <= static_cast<int>(GameSource::mountedDisk); ++i) {
        const auto source = static_cast<GameSource>(i);
        EXPECT_FALSE(sourceCaption(source).isEmpty());
        // Looked up before the insert below, so a shared key is reported at the second source that
        // uses it.
        EXPECT_FALSE(keys.contains(sourceKey(source))) << sourceKey(source).toStdString();
        keys.insert(sourceKey(source));
    }
}

TEST_F(FinderTest, GivenFoldersComeFirstInTheirOrder)
{
    const QString remembered = makeGame(path(QStringLiteral("remembered")));
    const QString commandLine = makeGame(path(QString::fromUtf8("командная строка")));
    const QString defaultFolder = makeGame(path(QStringLiteral("default")));
    // A later source that every build has: the Games folder of a drive, as Windows keeps it.
    request.platform = FinderPlatform::windows;
    // The drive is an ordinary folder named D below the temporary root, which the fake system
    // returns from fixedDrives().
    system.drives = {makeFolder(path(QStringLiteral("D")))};
    makeGame(path(QStringLiteral("D/Games/World_of_Tanks")));
    request.commandLineFolder = GameFolder::fromFieldText(commandLine);
    // The trailing slash must not show in the result: the candidate expected below is built from
    // the same path without it.
    request.defaultFolder = GameFolder::fromFieldText(defaultFolder + QLatin1Char('/'));
    request.rememberedFolder = GameFolder::fromFieldText(remembered);

    const QList<GameCandidate> found = find();
    // An assertion that ends the test, because at(3) below needs a fourth element: three given
    // folders and the one on the drive.
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found.mid(0, 3),
        (QList {candidate(remembered, GameSource::remembered), candidate(defaultFolder, GameSource::defaultFolder),
            candidate(commandLine, GameSource::commandLine)}));
    EXPECT_EQ(found.at(3).source, GameSource::gamesFolder);
}

struct GameFolderCase {
    const char *name;
    // Lays out the folder; the search is told it as the remembered folder.
    void (*layOut)(const QString &folder);
    bool isGame;
};

// FinderTest is a plain fixture without parameters, so the parameter interface is mixed in to give
// TEST_P both the fixture and GetParam().
class GameFolderTest : public FinderTest, public ::testing::WithParamInterface<GameFolderCase> { };

TEST_P(GameFolderTest, IsAFolderHoldingResModsAndAProgram)
{
    // Only names the folder; layOut creates it, or leaves it missing. Nothing else is laid out, so
    // the result is this one candidate or an empty list.
    request.rememberedFolder = GameFolder::fromFieldText(path(QStringLiteral("World_of_Tanks")));
    GetParam().layOut(request.rememberedFolder.fieldText());

    const QList<GameCandidate> expected = GetParam().isGame
        ? QList {candidate(request.rememberedFolder.fieldText(), GameSource::remembered)}
        : QList<GameCandidate> {};
    EXPECT_EQ(find(), expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, GameFolderTest,
    ::testing::Values(GameFolderCase {"ResMods", [](const QString &folder) { makeGame(folder); }, true},
        GameFolderCase {"ResModsAndProgramInCapitals",
            [](const QString &folder) {
                // Where file names are case-sensitive, these two are found only if the search
                // ignores case.
                makeFolder(folder + QStringLiteral("/RES_MODS"));
                writeText(folder + QStringLiteral("/WORLDOFTANKS.EXE"), "MZ");
            },
            true},
        GameFolderCase {
            "NoProgram", [](const QString &folder) { makeFolder(folder + QStringLiteral("/res_mods")); }, false},
        GameFolderCase {"ProgramIsAFolder",
            [](const QString &folder) {
                makeFolder(folder + QStringLiteral("/res_mods"));
                // Both names are right here, so only the kind of entry tells this folder from a
                // game: the program must be a file.
                makeFolder(folder + QStringLiteral("/WorldOfTanks.exe"));
            },
            false},
        GameFolderCase {"ResModsIsAFile",
            [](const QString &folder) { writeText(folder + QStringLiteral("/res_mods"), ""); }, false},
        GameFolderCase {"ResModsDeeper",
            [](const QString &folder) { makeGame(folder + QStringLiteral("/World_of_Tanks")); }, false},
        GameFolderCase {"Missing", [](const QString &) {}, false}),
    caseName<GameFolderCase>);

TEST_F(FinderTest, BlankGivenFoldersAreNone)
{
    // Spaces around an empty pair of quotes must count as no folder, just like the lone line break
    // below.
    request.rememberedFolder = GameFolder::fromFieldText(QStringLiteral("  \"\" "));
    request.commandLineFolder = GameFolder::fromFieldText(QStringLiteral("\n"));
    const ScopedWinePrefix winePrefix(QFile::encodeName(path(QStringLiteral("no prefix"))));

    EXPECT_EQ(find(), QList<GameCandidate> {});
}

// Wine's prefixes are searched on Linux only.
#ifndef _WIN32
TEST_F(FinderTest, TellsWhetherTheModIsInstalled)
{
    const QString withMod = makeGame(home(QStringLiteral(".wine/drive_c/Games/A with the mod")), true);
    const QString withoutMod = makeGame(home(QStringLiteral(".wine/drive_c/Games/B without it")));
    // The configuration file of another client version does not count.
    writeFile(withoutMod + QStringLiteral("/res_mods/1.0.0/scripts/client/gui/mods/mod_zarn.json"), "{}");
    // Nor does a folder in the file's place.
    const QString folderInItsPlace = makeGame(home(QStringLiteral(".wine/drive_c/Games/C folder")));
    // Something now exists at the exact path of the configuration file, so a check for mere
    // existence would wrongly mark the mod as installed.
    makeFolder(GameFolder::fromFieldText(folderInItsPlace).modFile(kClientVersion, modfiles::kConfigTail));

    // The names begin with A, B and C in the order in which the candidates are expected.
    EXPECT_EQ(find(),
        (QList {candidate(withMod, GameSource::wineHome, true), candidate(withoutMod, GameSource::wineHome, false),
            candidate(folderInItsPlace, GameSource::wineHome, false)}));
}
#endif

TEST_F(FinderTest, SourceOutOfTimeGivesUp)
{
    const QString remembered = makeGame(path(QStringLiteral("remembered")));
    makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));
    makeGame(home(QStringLiteral(".local/share/bottles/bottles/wot/drive_c/Games/World_of_Tanks")));
    request.rememberedFolder = GameFolder::fromFieldText(remembered);
    request.sourceTimeLimit = std::chrono::milliseconds(0);

    // The folder the player named is one look, not a walk; it is still found.
    EXPECT_EQ(find(), QList {candidate(remembered, GameSource::remembered)});
}

TEST_F(FinderTest, CancelBeforeTheStartFindsNothing)
{
    request.rememberedFolder = GameFolder::fromFieldText(makeGame(path(QStringLiteral("remembered"))));
    makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));
    // Set before find(), so even the remembered folder goes unreported, although running out of
    // time does not hide it.
    cancel = true;

    EXPECT_EQ(find(), QList<GameCandidate> {});
}

TEST_F(FinderTest, CancelDuringTheSearchKeepsWhatWasFound)
{
    const QString remembered = makeGame(path(QStringLiteral("remembered")));
    request.rememberedFolder = GameFolder::fromFieldText(remembered);
    system.environment.insert(QStringLiteral("WINEPREFIX"), path(QStringLiteral("prefix")));
    makeGame(path(QStringLiteral("prefix/drive_c/Games/World_of_Tanks")));
    makeGame(home(QStringLiteral(".wine/drive_c/Games/World_of_Tanks")));
    // The fake runs onCall before it returns the variable's value. The search therefore still
    // receives a prefix that holds a game, but with cancel already set it must not report that
    // game.
    system.onCall = [this](const QString &call) {
        if (call == QLatin1String("WINEPREFIX"))
            cancel = true;
    };

    EXPECT_EQ(find(), QList {candidate(remembered, GameSource::remembered)});
    // The fixture reads system.home directly, so a recorded homeFolder call could only come from
    // the search going on after the cancel.
    EXPECT_FALSE(system.calls.contains(QStringLiteral("homeFolder")));
}

} // namespace
} // namespace zarn::test

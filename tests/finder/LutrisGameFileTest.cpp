// The launchers' prefixes and files exist on Linux only; the Windows build has no such source.
#ifndef _WIN32

#include "FinderTestSupport.h"
#include "finder/LutrisGames.h"

#include <QString>

namespace zarn::test {
namespace {

// Home folder handed to the parser. Cases that begin with "~/" expand against it, so "~/Games/wot"
// must give "/home/player/Games/wot". The expected values spell this folder out, so changing it
// here means changing them too.
const QString kHome = QStringLiteral("/home/player");

// One game file and the prefix it must yield. The members point at string literals, which live for
// the whole run, so the copies GoogleTest keeps of a case stay valid.
struct YamlCase {
    const char *name;
    const char *yaml;
    const char *expected; // UTF-8; empty: no prefix
};

// Has no state of its own; it only gives TEST_P the parameter type.
class LutrisGameFileTest : public ::testing::TestWithParam<YamlCase> { };

TEST_P(LutrisGameFileTest, ReadsThePrefixOfTheGame)
{
    // QString compares a null and an empty string as equal, so the cases without a prefix accept
    // either.
    EXPECT_EQ(lutrisPrefixFromYaml(QByteArray(GetParam().yaml), kHome), QString::fromUtf8(GetParam().expected));
}

// A prefix counts only as a direct child of "game". Without one, it is the part of exe before
// "/drive_c": "/home/player/Games/wot/drive_c/Games/..." gives "/home/player/Games/wot". A bare
// "~" is YAML's null, unlike "~/". In a wrapped plain or quoted value a line break becomes one
// blank, while a backslash at the line's end joins the lines with nothing between, so the blank
// before "леста" has to come from the escaped one after the indent. The names become parts of test
// names and must stay unique.
INSTANTIATE_TEST_SUITE_P(Files, LutrisGameFileTest,
    ::testing::Values(YamlCase {"Plain",
                          "game:\n  exe: /home/player/Games/wot/drive_c/Games/World_of_Tanks/WorldOfTanks.exe\n"
                          "  prefix: /home/player/Games/wot\nname: World of Tanks\n",
                          "/home/player/Games/wot"},
        YamlCase {
            "DoubleQuoted", "game:\n    prefix: \"/home/player/Games/Мир танков\"\n", "/home/player/Games/Мир танков"},
        YamlCase {"DoubleQuotedEscapes", "game:\n  prefix: \"/games/\\u041c\\u0438\\u0440 \\\"WoT\\\"\"\n",
            "/games/Мир \"WoT\""},
        YamlCase {"SingleQuoted", "game:\n  prefix: '/games/it''s mine'\n", "/games/it's mine"},
        YamlCase {"HomeFolder", "game:\n  prefix: ~/Games/world-of-tanks\n", "/home/player/Games/world-of-tanks"},
        YamlCase {"QuotedHomeFolder", "game:\n  prefix: '~/Games/wot'\n", "/home/player/Games/wot"},
        YamlCase {"CommentAfterTheValue", "game: # the client\n  prefix: /games/wot  # made by the installer\n",
            "/games/wot"},
        YamlCase {"CarriageReturns", "game:\r\n  arch: win64\r\n  prefix: /games/wot\r\n", "/games/wot"},
        YamlCase {"GameAfterOtherKeys",
            "system:\n  prefix: /not/this\nwine:\n  version: lutris-7.2\ngame:\n\n  # the prefix\n"
            "  prefix: /games/wot\n",
            "/games/wot"},
        YamlCase {"PrefixUnderAnotherKey", "system:\n  prefix: /not/this\ngame:\n  exe: WorldOfTanks.exe\n", ""},
        YamlCase {"PrefixDeeperInTheGame", "game:\n  args:\n    prefix: /not/this\n  exe: a.exe\n", ""},
        YamlCase {"TopLevelPrefix", "prefix: /not/this\ngame:\n  exe: a.exe\n", ""},
        YamlCase {"NullPrefix", "game:\n  prefix: ~\n", ""},
        YamlCase {"RelativePrefix", "game:\n  prefix: Games/wot\n", ""},
        YamlCase {"NoGame", "name: World of Tanks\nrunner: wine\n", ""},
        // A long value as PyYAML wraps it at 80 columns: plain, in single quotes, and in double
        // quotes with the letters escaped and a backslash where it broke the value inside a word.
        YamlCase {"WrappedPlain",
            "game:\n  exe: WorldOfTanks.exe\n  prefix: /home/player/Games/a very long folder name that the writer\n"
            "    wrapped over two lines\nname: World of Tanks\n",
            "/home/player/Games/a very long folder name that the writer wrapped over two lines"},
        YamlCase {"WrappedSingleQuoted",
            "game:\n  prefix: '/home/player/Games/a very long folder name that the writer has\n    wrapped'\n",
            "/home/player/Games/a very long folder name that the writer has wrapped"},
        YamlCase {"WrappedDoubleQuotedEscapes",
            "game:\n  prefix: \"/home/player/Games/\\u041C\\u0438\\u0440 \\u0442\\u0430\\u043D\\u043A\\u043E\\u0432\\\n"
            "    \\ \\u043B\\u0435\\u0441\\u0442\\u0430\\\n    /\\u043F\\u0440\\u0435\\u0444\\u0438\\u043A\\u0441\"\n"
            "  working_dir: /tmp\n",
            "/home/player/Games/Мир танков леста/префикс"},
        YamlCase {"WrappedDoubleQuotedAtABlank", "game:\n  prefix: \"/home/player/Games/World of\n    Tanks\"\n",
            "/home/player/Games/World of Tanks"},
        YamlCase {"ExeOnly",
            "game:\n  exe: /home/player/Games/wot/drive_c/Games/World_of_Tanks/WorldOfTanks.exe\nname: World of Tanks\n",
            "/home/player/Games/wot"},
        YamlCase {"ExeOnlyInTheHome", "game:\n  exe: ~/Games/wot/drive_c/Games/World_of_Tanks/WorldOfTanks.exe\n",
            "/home/player/Games/wot"},
        YamlCase {"ExeOutsideAPrefix", "game:\n  exe: /mnt/games/World_of_Tanks/WorldOfTanks.exe\n", ""},
        // A path that begins with ':' is a relative one, not one of the program's resources.
        YamlCase {"ExeInAResourcePrefix", "game:\n exe: :/drive_c/", ""},
        YamlCase {"ResourcePrefix", "game:\n  prefix: :/wot\n  exe: :/wot/drive_c/Games/WoT/WorldOfTanks.exe\n", ""},
        YamlCase {"QuotedResourcePrefix", "game:\n  prefix: \":/wot\"\n", ""}),
    caseName<YamlCase>);

// Qt takes a path that starts with ":/" for a resource and counts it as absolute, so a plain check
// for an absolute path would let these through.
TEST(LutrisGameFile, AProgramInAResourcePathNamesNoFolder)
{
    // The colon is tried right before "/drive_c/", inside single quotes, and without a slash after
    // it.
    for (const char *yaml : {"game:\n exe: :/drive_c/", "game:\n  exe: ':/Games/WoT/WorldOfTanks.exe'\n",
             "game:\n  exe: :C/Games/WorldOfTanks.exe\n"}) {
        // One parse fills both fields, so a rejected program path has to leave the folder and the
        // prefix derived from it empty.
        const LutrisGame game = lutrisGameFromYaml(QByteArray(yaml), kHome);
        EXPECT_EQ(game.programFolder, QString()) << yaml;
        EXPECT_EQ(game.prefix, QString()) << yaml;
    }
}

} // namespace
} // namespace zarn::test

#endif

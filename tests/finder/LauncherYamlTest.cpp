// Lutris and Bottles exist on Linux only, and so does their YAML reader.
#ifndef _WIN32

#include "finder/LauncherYaml.h"
#include "FinderTestSupport.h"
#include "finder/LutrisGames.h"

#include <QRandomGenerator>

namespace zarn::test {
namespace {

// One YAML text and the value one key of it must give. The texts are C++ literals, so a doubled
// backslash reaches the reader as a YAML escape such as \xE9 in four characters, while the single
// ones in InvalidUtf8 put raw bytes into the text.
struct ScalarCase {
    const char *name;
    const char *yaml;
    const char *key;
    const char *expected; // UTF-8
};

class LauncherYamlTest : public ::testing::TestWithParam<ScalarCase> { };

TEST_P(LauncherYamlTest, ReadsTheValueAsTheLaunchersLoaderDoes)
{
    // The section is fixed, so a case has to put its key below a top-level "game", written out,
    // quoted, or reached through an alias.
    const QHash<QString, QString> values = yamlScalars(QByteArray(GetParam().yaml), QStringLiteral("game"));
    EXPECT_EQ(values.value(QString::fromUtf8(GetParam().key), QStringLiteral("<none>")),
        QString::fromUtf8(GetParam().expected));
}

// In MergeKey, game takes prefix from base but keeps its own exe. In BadIndent, exe stands at
// column 1, between the levels 0 and 2, and the good prefix before it is lost too: a faulty
// document yields no values at all.
INSTANTIATE_TEST_SUITE_P(Values, LauncherYamlTest,
    ::testing::Values(
        // PyYAML's escapes in double quotes.
        ScalarCase {"LatinOneEscape", "game:\n  prefix: \"/home/p/Caf\\xE9 wine\"\n", "prefix", "/home/p/Café wine"},
        ScalarCase {"EmojiEscape", "game:\n  prefix: \"/home/p/\\U0001F3AE games\"\n", "prefix", "/home/p/🎮 games"},
        ScalarCase {"NoBreakSpaceEscape", "game:\n  prefix: \"/home/p/World\\_of\\_Tanks\"\n", "prefix",
            "/home/p/World\u00a0of\u00a0Tanks"},
        ScalarCase {
            "LineSeparatorsAndNextLine", "game:\n  prefix: \"a\\Nb\\Lc\\Pd\"\n", "prefix", "a\u0085b\u2028c\u2029d"},
        ScalarCase {"EscapedSlashAndBlank", "game:\n  prefix: \"\\/games\\ \\/wot\"\n", "prefix", "/games /wot"},
        // What a hand-written file or another writer may hold.
        ScalarCase {"LiteralBlock", "game:\n  prefix: |\n    /games/wot\n  exe: a.exe\n", "prefix", "/games/wot\n"},
        ScalarCase {"StrippedLiteralBlock", "game:\n  prefix: |-\n    /games/wot\n", "prefix", "/games/wot"},
        ScalarCase {
            "FoldedBlock", "game:\n  prefix: >-\n    /games/World of\n    Tanks\n", "prefix", "/games/World of Tanks"},
        ScalarCase {"QuotedKey", "game:\n  \"prefix\": /games/wot\n", "prefix", "/games/wot"},
        ScalarCase {"SingleQuotedKey", "'game':\n  'prefix': /games/wot\n", "prefix", "/games/wot"},
        ScalarCase {"FlowMapping", "game: {exe: a.exe, prefix: \"/games/Caf\\xE9\"}\n", "prefix", "/games/Café"},
        ScalarCase {"Anchor", "system: &paths\n  prefix: /games/wot\ngame: *paths\n", "prefix", "/games/wot"},
        ScalarCase {
            "AnchoredScalar", "wine:\n  place: &where /games/wot\ngame:\n  prefix: *where\n", "prefix", "/games/wot"},
        ScalarCase {"MergeKey", "base: &base\n  prefix: /games/base\n  exe: a.exe\ngame:\n  <<: *base\n  exe: b.exe\n",
            "prefix", "/games/base"},
        ScalarCase {"MergeKeyDoesNotOverride",
            "base: &base\n  prefix: /games/base\ngame:\n  prefix: /games/own\n  <<: *base\n", "prefix", "/games/own"},
        ScalarCase {"RepeatedKeyLastWins", "game:\n  prefix: /first\n  prefix: /second\n", "prefix", "/second"},
        ScalarCase {"DocumentMarkers", "%YAML 1.1\n---\ngame:\n  prefix: /games/wot\n...\n", "prefix", "/games/wot"},
        ScalarCase {"TaggedValue", "game:\n  prefix: !!str /games/wot\n", "prefix", "/games/wot"},
        ScalarCase {"NullIsEmpty", "game:\n  prefix: null\n", "prefix", ""},
        ScalarCase {"NestedKeyIsNoScalar", "game:\n  prefix:\n    path: /games/wot\n", "prefix", "<none>"},
        ScalarCase {"ListIsNoScalar", "game:\n  prefix:\n  - /games/wot\n", "prefix", "<none>"},
        // Not YAML: nothing, rather than a guess.
        ScalarCase {"UnclosedQuote", "game:\n  prefix: \"/games/wot\n", "prefix", "<none>"},
        ScalarCase {"BadIndent", "game:\n  prefix: /a\n exe: b\n", "prefix", "<none>"},
        ScalarCase {"InvalidUtf8", "game:\n  prefix: /games/\xff\xfe\n", "prefix", "<none>"}),
    caseName<ScalarCase>);

// Paths as Lutris writes them (yaml.safe_dump, so in double quotes once a character needs it) with
// letters PyYAML escapes: Latin-1, emoji and no-break spaces among Cyrillic and ASCII.
TEST(LauncherYaml, PathsWrittenAsLutrisWritesThemAreReadExactly)
{
    const QList<char32_t> latinOne = {0xe9, 0xe8, 0xfc, 0xf1, 0xdf, 0xc5, 0xf8};
    const QList<char32_t> emoji = {0x1f3ae, 0x1f680, 0x1f525, 0x2764, 0x1f1f7};
    const QList<char32_t> other = {0x41c, 0x438, 0x440, ' ', '-', '_', '\'', '"', '\\', ':', '#', 'a', 'Z', '7'};
    // The fixed seed gives the same names on each run, so a failing path comes back when the test
    // is repeated.
    QRandomGenerator random(42);
    const auto pick = [&](const QList<char32_t> &from) { return from.at(random.bounded(int(from.size()))); };
    for (const QList<char32_t> &special : {latinOne, emoji, QList<char32_t> {0xa0}}) {
        for (int i = 0; i < 300; ++i) {
            QList<char32_t> name;
            for (int length = 1 + random.bounded(20); length > 0; --length)
                name.append(random.bounded(3) == 0 ? pick(special) : pick(other));
            // The loop above may have drawn no special character at all, so one is put in for
            // certain. The position runs from 0 to the size inclusive, so it can also be the first
            // or the last character; a name has 2 to 21 code points.
            name.insert(random.bounded(int(name.size()) + 1), pick(special));
            // Code points above 0xFFFF become two UTF-16 units here: 0x1f3ae turns into D83C DFAE.
            // An escape has to be read back into that same pair for the paths to be equal.
            const QString path = QStringLiteral("/home/p/Games/") + QString::fromUcs4(name.constData(), name.size());
            // Keys stand before and after the prefix, so the quoted value must also end at the
            // right place.
            const QByteArray yaml = "game:\n  exe: WorldOfTanks.exe\n  prefix: " + pyYamlQuoted(path) + "\nname: wot\n";
            ASSERT_EQ(lutrisPrefixFromYaml(yaml, QStringLiteral("/home/p")), path) << yaml.toStdString();
        }
    }
}

TEST(LauncherYaml, AliasesThatStandForAnEnormousTreeReadAsNoYaml)
{
    // Each level names the one before nine times: 9^9 nodes from a few hundred bytes.
    QByteArray yaml = "a0: &a0 [x, x, x, x, x, x, x, x, x]\n";
    // An alias needs its anchor earlier in the text, so the levels go upwards. a0 holds 9 scalars,
    // a1 stands for 81 and a2 for 729.
    for (int level = 1; level < 10; ++level) {
        yaml += QByteArray("a%1: &a%1 [").replace("%1", QByteArray::number(level));
        for (int i = 0; i < 9; ++i)
            yaml += (i ? ", *a" : "*a") + QByteArray::number(level - 1);
        yaml += "]\n";
    }
    // This section is plain and correct; that the root still has kind none shows that the document
    // is given up as a whole, not just its aliases.
    yaml += "game:\n  prefix: /games/wot\n";
    EXPECT_EQ(readYaml(yaml).kind(), YamlNode::Kind::none);
}

TEST(LauncherYaml, ReadsNestedMappingsOfABottle)
{
    const YamlNode bottle = readYaml("Name: WoT\nExternal_Programs:\n  3f2b:\n    executable: WorldOfTanks.exe\n"
                                     "    folder: \"/mnt/games/Caf\\xE9\"\n    name: World of Tanks\n");
    const YamlNode &programs = bottle.value(u"External_Programs");
    // An assertion that ends the test, because first() below must not be called on an empty list.
    ASSERT_EQ(programs.entries().size(), 1);
    EXPECT_EQ(programs.entries().first().first, QStringLiteral("3f2b"));
    EXPECT_EQ(programs.entries().first().second.value(u"folder").text(), QString::fromUtf8("/mnt/games/Café"));
    EXPECT_EQ(bottle.value(u"Missing").kind(), YamlNode::Kind::none);
}

} // namespace
} // namespace zarn::test

#endif

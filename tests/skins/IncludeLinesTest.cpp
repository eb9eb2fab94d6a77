/*
 * Checks the text rules for the skin loader's include lines on plain byte strings, with no window
 * or folder: a line is built from a skin name and a file, the battle-chat line is recognised, and
 * the skin name is cut back out of it.
 */
#include "skins/IncludeLines.h"
#include "SkinFixture.h"

#include <gtest/gtest.h>

namespace zarn::test {
namespace {

using includes::SkinFile;

TEST(IncludeLines, DefaultSkinLinesAreWrittenExactly)
{
    EXPECT_EQ(includes::includeLine("default", SkinFile::BattleChat), kDefaultBattleChat);
    EXPECT_EQ(includes::includeLine("default", SkinFile::SessionStatistic), kDefaultSessionStatistic);
    EXPECT_EQ(includes::includeLine("default", SkinFile::SystemMessages), kDefaultSystemMessages);
}

TEST(IncludeLines, BattleChatLineNeedsBothSearchTexts)
{
    EXPECT_TRUE(includes::isBattleChatLine(kDefaultBattleChat));
    EXPECT_TRUE(includes::isBattleChatLine("\t${\"mod_zarn/skins/x/battleChat.json\"}"));
    EXPECT_FALSE(includes::isBattleChatLine(kDefaultSessionStatistic));
    // The file name alone is not enough, just as the skins folder alone is not enough in the line
    // before.
    EXPECT_FALSE(includes::isBattleChatLine("\"battleChat.json\"}"));
    EXPECT_FALSE(includes::isBattleChatLine(" ${\"mod_zarn/skins/x/battlechat.json\"}")); // letter case counts
}

TEST(IncludeLines, SkinNameIsCutAfterNineteenCharacters)
{
    // One blank, three characters of opening, "mod_zarn/" and "skins/" make 1 + 3 + 9 + 6 = 19;
    // the name then runs up to the next slash.
    const struct {
        QByteArray line;
        QByteArray name;
    } cases[] = {
        {kDefaultBattleChat, "default"},
        {" ${\"mod_zarn/skins/tundra_ice/battleChat.json\"}", "tundra_ice"},
        // The first 19 characters are cut whatever they are; no slash leaves the whole rest.
        {"ABCDEFGHIJKLMNOPQRSname", "name"},
        {"ABCDEFGHIJKLMNOPQRS", ""},
        {"short", ""},
        // Counted in characters, not bytes: each Cyrillic letter is one.
        {"ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯскин/x", "скин"},
        {"\t${\"mod_zarn/skins/Juniper/battleChat.json\"}", "Juniper"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(includes::skinNameOf(c.line), c.name) << c.line.constData();
}

} // namespace
} // namespace zarn::test

/*
 * Follows a pick from the list into the skin loader document and on to the saved file. A pick
 * changes the document in memory, rewriting the last battle-chat line and those of the next two
 * lines that are includes; save then writes the file and has the font registered if the skin is
 * 7haze. Cases therefore run in the order read, pick, save. Those that loop keep one window,
 * folder and set of fake services, so what a round leaves behind is still there in the next.
 */
#include "SkinFixture.h"
#include "skins/IncludeLines.h"

#include <QDir>

namespace zarn::test {
namespace {

using includes::SkinFile;
using SkinPick = SkinFixture;

TEST_F(SkinPick, PickingDefaultWritesTheThreeIncludeLinesAndTheSaveKeepsEverythingElse)
{
    // The lines are replaced whole: "// old" gives way to the fixed text of the default skin's
    // line.
    const QByteArray before = crlfLines({"// skins", "{", " ${\"mod_zarn/skins/Saffron/battleChat.json\"}, // old",
        " ${\"mod_zarn/skins/Saffron/sessionStatistic.json\"},", " ${\"mod_zarn/skins/Saffron/systemMessages.json\"}",
        "}"});
    readWith(before, {QStringLiteral("Saffron"), QStringLiteral("default")});
    ASSERT_EQ(skinList().selectedText(), QStringLiteral("Saffron"));

    pick(QStringLiteral("default"));
    EXPECT_EQ(preview(), QStringLiteral(":/previews/DEFAULT"));
    save();

    EXPECT_EQ(folder.skinLoader(),
        crlfLines({"// skins", "{", kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages, "}"}));
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
}

TEST_F(SkinPick, LinesAfterTheBattleChatLineThatIncludeNothingAreKept)
{
    // The two lines after the battle-chat line are judged one by one. In the last case the blank
    // line is kept and the include behind it is still rewritten; in the first there is nothing
    // after the line, and the pick must not reach past the end.
    const struct {
        const char *name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"battle-chat line last", crlfLines({"{", kDefaultBattleChat}),
            crlfLines({"{", includes::includeLine("Saffron", SkinFile::BattleChat)})},
        {"one line after it", crlfLines({kDefaultBattleChat, kDefaultSessionStatistic}),
            crlfLines({includes::includeLine("Saffron", SkinFile::BattleChat),
                includes::includeLine("Saffron", SkinFile::SessionStatistic)})},
        {"closing brace after it", crlfLines({"{", kDefaultBattleChat, "}", "// end"}),
            crlfLines({"{", includes::includeLine("Saffron", SkinFile::BattleChat), "}", "// end"})},
        {"a gap before the last include", crlfLines({kDefaultBattleChat, "", kDefaultSystemMessages}),
            crlfLines({includes::includeLine("Saffron", SkinFile::BattleChat), "",
                includes::includeLine("Saffron", SkinFile::SystemMessages)})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        readWith(c.before, {QStringLiteral("Saffron"), QStringLiteral("default")});
        pick(QStringLiteral("Saffron"));
        EXPECT_EQ(form.skinLoaderDocument().toBytes(), c.after);
        // Empties the list, so that the next round's entries come from its own read.
        form.userPress(form.control(ControlId::resetButton));
    }
}

TEST_F(SkinPick, WithoutAnIncludeLineAPickRewritesNothing)
{
    // The text holds the word battleChat but no include of battleChat.json, so no line counts as
    // the battle-chat line. The other content is an empty file.
    const QByteArray foreign = crlfLines({"{", "  \"battleChat\": {\"enable\": true},", "  \"x\": 1", "}"});
    for (const QByteArray &content : {QByteArray(), foreign}) {
        readWith(content, {QStringLiteral("default"), QStringLiteral("7haze")});
        EXPECT_EQ(skinList().itemIndex(), -1);
        pick(QStringLiteral("7haze"));
        EXPECT_EQ(form.skinLoaderDocument().toBytes(), content);
        // The preview follows the picked name even when the document has no line to change.
        EXPECT_EQ(preview(), QStringLiteral(":/previews/7HAZE"));
        save();
        EXPECT_EQ(folder.skinLoader(), content);
    }
}

TEST_F(SkinPick, IncludeLinesFoundEarlierDoNotLeadAPickAfterAReadWithoutThem)
{
    readWith(crlfLines({"// a", "// b", kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages}),
        {QStringLiteral("default"), QStringLiteral("Saffron")});
    save();
    // Five lines again, so a line number kept from the first read would still be in range and the
    // pick would overwrite "// c".
    const QByteArray foreign = crlfLines({"// a", "// b", "// c", "// d", "// e"});
    // No folders are passed because those of the first read are still on disk.
    readWith(foreign, {});
    pick(QStringLiteral("Saffron"));
    EXPECT_EQ(form.skinLoaderDocument().toBytes(), foreign);
}

TEST_F(SkinPick, UnloadedSkinLoaderDocumentIsNotWrittenOverAFileThatAppearedSince)
{
    folder.writeConfig(shippedConfig());
    folder.addSkinFolder(QStringLiteral("default"));
    read();
    // The one message is about the missing skin loader file, so there is no document for the pick
    // to change.
    ASSERT_EQ(services.messages.size(), 1);

    const QByteArray appeared = crlfLines({kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages});
    // Written after the read: the window knows nothing of this content, and the save has to leave
    // it alone.
    folder.writeSkinLoader(appeared);
    pick(QStringLiteral("default"));
    save();

    EXPECT_EQ(folder.skinLoader(), appeared);
    EXPECT_EQ(services.messages.last(), texts::dataSaved);
}

// The font's path is the game folder text and the mod's folders as typed: backslashes on Windows.
QStringList withSlashes(QStringList paths)
{
    // Changes backslashes on Windows and leaves the path as it is elsewhere.
    for (QString &path : paths)
        path = QDir::fromNativeSeparators(path);
    return paths;
}

TEST_F(SkinPick, FontIsRegisteredOnSaveOnlyForSevenHaze)
{
    const QByteArray loader = crlfLines({kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages});
    // The name must match exactly: neither other letter case nor a trailing blank passes for
    // 7haze.
    const struct {
        const char *skin;
        bool registers;
    } cases[] = {{"7haze", true}, {"7HAZE", false}, {"default", false}, {"7haze ", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.skin);
#ifdef Q_OS_WIN
        // The file system ignores letter case: the folder of the first case already is "7HAZE".
        if (QByteArray(c.skin) == "7HAZE")
            continue;
#endif
        // The fake adds to its list on every call, so the font of an earlier round would otherwise
        // be counted again.
        services.fonts.clear();
        readWith(loader, {QString::fromLatin1(c.skin), QStringLiteral("default")});
        pick(QString::fromLatin1(c.skin));
        EXPECT_TRUE(services.fonts.isEmpty()) << "a pick registers nothing";
        save();
        const QStringList expected
            = c.registers ? QStringList {folder.skinsDir() + QStringLiteral("/7haze/ENIGMAU.TTF")} : QStringList {};
        EXPECT_EQ(withSlashes(services.fonts), expected);
    }
}

TEST_F(SkinPick, FontIsRegisteredWhenSevenHazeWasReadAndNotPicked)
{
    const QByteArray loader = crlfLines({includes::includeLine("7haze", SkinFile::BattleChat),
        includes::includeLine("7haze", SkinFile::SessionStatistic),
        includes::includeLine("7haze", SkinFile::SystemMessages)});
    readWith(loader, {QStringLiteral("7haze")});
    // No pick comes before this save: the selection made by the read is enough to register the
    // font.
    save();
    EXPECT_EQ(withSlashes(services.fonts), QStringList {folder.skinsDir() + QStringLiteral("/7haze/ENIGMAU.TTF")});
    // Without a pick the lines go back to the file byte for byte.
    EXPECT_EQ(folder.skinLoader(), loader);
}

} // namespace
} // namespace zarn::test

#include "SkinFixture.h"
#include "settings/ProfileApplication.h"

#include <QDir>
#include <QJsonValue>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarn::test {
namespace {

#ifdef Q_OS_WIN
// A leading dot hides nothing on Windows: the attribute does.
void hide(const QString &path)
{
    ::SetFileAttributesW(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), FILE_ATTRIBUTE_HIDDEN);
}
#else
// Elsewhere the leading dot of the folder's name is enough.
void hide(const QString &) { }
#endif

using SkinList = SkinFixture;

// The same order on every platform, whatever order the file system gives: as Windows lists
// folders, comparing the names in upper case (so Ё, which stands before А there, comes first).
TEST_F(SkinList, ListsVisibleFoldersByNameWithoutRegardToCaseAndSelectsTheNamedSkin)
{
    const QStringList skins {QStringLiteral("Saffron"), QStringLiteral("default"), QStringLiteral("7haze"),
        QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("mid"), QStringLiteral("Ёлка"),
        QStringLiteral("берёза"), QStringLiteral("Берег")};
    // Neither a hidden folder nor a plain file may turn up as a skin.
    folder.addSkinFolder(QStringLiteral(".hidden"));
    hide(folder.skinsDir() + QStringLiteral("/.hidden"));
    writeFile(folder.skinsDir() + QStringLiteral("/notes.txt"), "not a skin");
    readWith(crlfLines({"{", kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages, "}"}), skins);

    // In upper case БЕРЁЗА and БЕРЕГ first differ at the fourth letter, where Ё (U+0401) comes
    // before Е (U+0415). Comparing the names as typed would put Alpha and Saffron before default,
    // and Берег before берёза.
    const QStringList expected {QStringLiteral("7haze"), QStringLiteral("Alpha"), QStringLiteral("default"),
        QStringLiteral("mid"), QStringLiteral("Saffron"), QStringLiteral("zeta"), QStringLiteral("Ёлка"),
        QStringLiteral("берёза"), QStringLiteral("Берег")};
    EXPECT_EQ(skinList().items(), expected);
    EXPECT_EQ(skinList().selectedText(), QStringLiteral("default"));
    EXPECT_TRUE(skinList().isEnabled());
    EXPECT_EQ(preview(), QStringLiteral(":/previews/DEFAULT"));
    EXPECT_EQ(form.skinLoaderDocument().line(2), kDefaultSessionStatistic) << "the read changes no line";
}

// The loader names "default" while the folder is "Default": selecting compares the names exactly,
// whereas the preview lookup ignores letter case.
TEST_F(SkinList, NameDifferingOnlyInLetterCaseSelectsNothingButItsPickShowsThePreview)
{
    readWith(crlfLines({kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages}),
        {QStringLiteral("Default"), QStringLiteral("Saffron")});

    EXPECT_EQ(skinList().itemIndex(), -1);
    EXPECT_EQ(preview(), QString());

    pick(QStringLiteral("Default"));
    EXPECT_EQ(preview(), QStringLiteral(":/previews/DEFAULT"));
    // The pick writes the folder's own spelling into the line, not the one the file had.
    EXPECT_EQ(form.skinLoaderDocument().line(0), includes::includeLine("Default", includes::SkinFile::BattleChat));
}

TEST_F(SkinList, LastBattleChatLineWins)
{
    readWith(crlfLines({" ${\"mod_zarn/skins/Saffron/battleChat.json\"},", "x", "y", kDefaultBattleChat,
                 kDefaultSessionStatistic, kDefaultSystemMessages}),
        {QStringLiteral("Saffron"), QStringLiteral("default")});
    EXPECT_EQ(skinList().selectedText(), QStringLiteral("default"));

    pick(QStringLiteral("Saffron"));
    // The earlier line already named Saffron, but it lacks the trailing comment that includeLine
    // adds, so a rewrite of it would show here.
    EXPECT_EQ(form.skinLoaderDocument().line(0), " ${\"mod_zarn/skins/Saffron/battleChat.json\"},");
    EXPECT_EQ(form.skinLoaderDocument().line(3), includes::includeLine("Saffron", includes::SkinFile::BattleChat));
}

TEST_F(SkinList, ReadingTwiceListsEachSkinOnce)
{
    // Without a configuration file the read fails and leaves the read button enabled.
    folder.writeSkinLoader(crlfLines({kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages}));
    folder.addSkinFolder(QStringLiteral("default"));
    folder.addSkinFolder(QStringLiteral("Saffron"));
    read();
    read();

    EXPECT_EQ(skinList().items(), (QStringList {QStringLiteral("default"), QStringLiteral("Saffron")}));
    EXPECT_EQ(skinList().selectedText(), QStringLiteral("default"));
    EXPECT_EQ(services.messages, QStringList(2, modNotFoundHere()));
}

TEST_F(SkinList, AFolderWithoutTheModSaysSoOnce)
{
    read();
    // The missing mod_zarn.json is the one message; the skin loader file is no news after it.
    EXPECT_EQ(services.messages, QStringList {modNotFoundHere()});
    EXPECT_TRUE(skinList().items().isEmpty());
    EXPECT_EQ(preview(), QString());
    EXPECT_FALSE(form.hasSkinLoaderDocument());
}

TEST_F(SkinList, MissingSkinLoaderFileWithAConfigurationListsTheFoldersAndSelectsNothing)
{
    folder.writeConfig(shippedConfig());
    folder.addSkinFolder(QStringLiteral("default"));
    read();
    // The file is named, with what its absence means.
    EXPECT_EQ(services.messages,
        QStringList {QString::fromUtf8("Не найден файл «%1».\nБез него скин выбрать нельзя; остальные настройки можно "
                                       "изменить и сохранить.")
                         .arg(QDir::toNativeSeparators(folder.skinLoaderPath()))});
    // The configuration counts as read although the skin loader file is missing.
    EXPECT_TRUE(form.hasReadDocument());
    EXPECT_EQ(skinList().items(), QStringList {QStringLiteral("default")});
    // The folder "default" exists, yet it is not selected as a fallback when no line names a skin.
    EXPECT_EQ(skinList().itemIndex(), -1);
    EXPECT_EQ(preview(), QString());
}

// A folder whose name no include line can hold is no skin to pick: the list leaves it out, a
// skin loader file that names it selects nothing, and a profile's pick of it says why it is refused.
TEST_F(SkinList, FoldersWhoseNamesCannotStandInAnIncludeLineAreLeftOut)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a Windows name holds no '\"', '\\' or line break";
#endif
    const QStringList odd {QStringLiteral("quo\"te"), QStringLiteral("back\\slash"), QStringLiteral("new\nline")};
    const QByteArray namesOdd = crlfLines(
        {" ${\"mod_zarn/skins/quo\"te/battleChat.json\"}, // x", kDefaultSessionStatistic, kDefaultSystemMessages});
    readWith(namesOdd, odd + QStringList {QStringLiteral("default"), QStringLiteral("Saffron")});
    EXPECT_EQ(skinList().items(), (QStringList {QStringLiteral("default"), QStringLiteral("Saffron")}));
    EXPECT_EQ(skinList().itemIndex(), -1);

    const QByteArray loader = form.skinLoaderDocument().line(0);
    for (const QString &name : odd) {
        profile::Profile pick;
        pick.values.emplace_back(profile::ProfileKey::skin(), QJsonValue(name));
        const profile::Outcome outcome = profile::applyProfile(form, pick);
        ASSERT_EQ(outcome.skipped.size(), 1u) << name.toStdString();
        EXPECT_TRUE(outcome.skipped.front().reason.startsWith(texts::skinNameUnwritable.arg(QString())))
            << outcome.skipped.front().reason.toStdString();
        EXPECT_EQ(form.skinLoaderDocument().line(0), loader) << name.toStdString();
    }
}

TEST_F(SkinList, ResetEmptiesTheListAndLeavesTheDocument)
{
    readWith(
        crlfLines({kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages}), {QStringLiteral("default")});
    form.userPress(form.control(ControlId::resetButton));
    EXPECT_TRUE(skinList().items().isEmpty());
    EXPECT_FALSE(skinList().isEnabled());
    // Reset clears the list on screen; the three lines that were read stay in memory.
    EXPECT_EQ(form.skinLoaderDocument().lineCount(), 3);
}

} // namespace
} // namespace zarn::test

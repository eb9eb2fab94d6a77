#include "SkinFixture.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dirent.h>
#endif

namespace zarn::test {
namespace {

// The sub-folder names in the order the file system itself lists them, hidden ones left out.
#ifdef Q_OS_WIN
QStringList readdirOrder(const QString &folder)
{
    QStringList names;
    const QString pattern = QDir::toNativeSeparators(folder) + QStringLiteral("\\*");
    WIN32_FIND_DATAW entry;
    const HANDLE search = ::FindFirstFileW(reinterpret_cast<const wchar_t *>(pattern.utf16()), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const QString name = QString::fromWCharArray(entry.cFileName);
        const DWORD skipped = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(entry.dwFileAttributes & skipped)
            && name != QLatin1String(".") && name != QLatin1String(".."))
            names << name;
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return names;
}

// A leading dot hides nothing on Windows: the attribute does.
void hide(const QString &path)
{
    ::SetFileAttributesW(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), FILE_ATTRIBUTE_HIDDEN);
}
#else
void hide(const QString &) { }

QStringList readdirOrder(const QString &folder)
{
    QStringList names;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!name.startsWith(QLatin1Char('.')) && QFileInfo(folder + QLatin1Char('/') + name).isDir())
            names << name;
    }
    closedir(dir);
    return names;
}
#endif

using SkinList = SkinFixture;

TEST_F(SkinList, ListsVisibleFoldersInFileSystemOrderAndSelectsTheNamedSkin)
{
    const QStringList skins {QStringLiteral("Saffron"), QStringLiteral("default"), QStringLiteral("7haze"),
        QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("mid")};
    folder.addSkinFolder(QStringLiteral(".hidden"));
    hide(folder.skinsDir() + QStringLiteral("/.hidden"));
    writeFile(folder.skinsDir() + QStringLiteral("/notes.txt"), "not a skin");
    readWith(crlfLines({"{", kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages, "}"}), skins);

    const QStringList expected = readdirOrder(folder.skinsDir());
    ASSERT_EQ(expected.size(), skins.size());
    EXPECT_EQ(skinList().items(), expected);
    EXPECT_EQ(skinList().selectedText(), QStringLiteral("default"));
    EXPECT_TRUE(skinList().isEnabled());
    EXPECT_EQ(preview(), QStringLiteral(":/previews/DEFAULT"));
    EXPECT_EQ(form.skinLoaderDocument().line(2), kDefaultSessionStatistic) << "the read changes no line";
}

TEST_F(SkinList, NameDifferingOnlyInLetterCaseSelectsNothingButItsPickShowsThePreview)
{
    readWith(crlfLines({kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages}),
        {QStringLiteral("Default"), QStringLiteral("Saffron")});

    EXPECT_EQ(skinList().itemIndex(), -1);
    EXPECT_EQ(preview(), QString());

    pick(QStringLiteral("Default"));
    EXPECT_EQ(preview(), QStringLiteral(":/previews/DEFAULT"));
    EXPECT_EQ(form.skinLoaderDocument().line(0), includes::includeLine("Default", includes::SkinFile::BattleChat));
}

TEST_F(SkinList, LastBattleChatLineWins)
{
    readWith(crlfLines({" ${\"mod_zarn/skins/Saffron/battleChat.json\"},", "x", "y", kDefaultBattleChat,
                 kDefaultSessionStatistic, kDefaultSystemMessages}),
        {QStringLiteral("Saffron"), QStringLiteral("default")});
    EXPECT_EQ(skinList().selectedText(), QStringLiteral("default"));

    pick(QStringLiteral("Saffron"));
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

    QStringList items = skinList().items();
    items.sort();
    EXPECT_EQ(items, (QStringList {QStringLiteral("Saffron"), QStringLiteral("default")}));
    EXPECT_EQ(skinList().selectedText(), QStringLiteral("default"));
    EXPECT_EQ(services.messages, QStringList(2, texts::modNotFound));
}

TEST_F(SkinList, MissingSkinLoaderFileShowsTheMessageOnceMore)
{
    read();
    EXPECT_EQ(services.messages, QStringList(2, texts::modNotFound));
    EXPECT_TRUE(skinList().items().isEmpty());
    EXPECT_EQ(preview(), QString());
    EXPECT_FALSE(form.hasSkinLoaderDocument());
}

TEST_F(SkinList, MissingSkinLoaderFileWithAConfigurationListsTheFoldersAndSelectsNothing)
{
    folder.writeConfig(shippedConfig());
    folder.addSkinFolder(QStringLiteral("default"));
    read();
    EXPECT_EQ(services.messages, QStringList {texts::modNotFound});
    EXPECT_EQ(skinList().items(), QStringList {QStringLiteral("default")});
    EXPECT_EQ(skinList().itemIndex(), -1);
    EXPECT_EQ(preview(), QString());
}

TEST_F(SkinList, ResetEmptiesTheListAndLeavesTheDocument)
{
    readWith(
        crlfLines({kDefaultBattleChat, kDefaultSessionStatistic, kDefaultSystemMessages}), {QStringLiteral("default")});
    form.userPress(form.control(ControlId::resetButton));
    EXPECT_TRUE(skinList().items().isEmpty());
    EXPECT_FALSE(skinList().isEnabled());
    EXPECT_EQ(form.skinLoaderDocument().lineCount(), 3);
}

} // namespace
} // namespace zarn::test

#include "TestSupport.h"

#include "document/GameFolder.h"
#include "document/GamePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn {
namespace {

const QString kVersion = QStringLiteral("0.9.15.0.1");

struct FieldTextCase {
    const char *typed;
    const char *windowsForm; // on systems without drive letters
    const char *windowsFormOnWindows;
    // On Linux with the Wine prefix /opt/wot; "~" stands for the home folder, "" for no folder.
    const char *local;
};

class GameFolderFieldTextTest : public ::testing::TestWithParam<FieldTextCase> { };

// Every form comes from the field's text, which the folder keeps as the player typed it.
TEST_P(GameFolderFieldTextTest, GivesOneSpellingPerFolder)
{
    const FieldTextCase &c = GetParam();
    const test::ScopedWinePrefix prefix(QByteArray("/opt/wot"));
    const GameFolder folder = GameFolder::fromFieldText(QString::fromUtf8(c.typed));
    EXPECT_EQ(folder.fieldText(), QString::fromUtf8(c.typed));
#ifdef Q_OS_WIN
    EXPECT_EQ(folder.windowsForm(), QString::fromUtf8(c.windowsFormOnWindows)) << c.typed;
    // Windows has no home folder "~"; every other folder names one there as on Linux.
    EXPECT_EQ(folder.namesFolder(), *c.local != '\0' && *c.typed != '~') << c.typed;
#else
    EXPECT_EQ(folder.windowsForm(), QString::fromUtf8(c.windowsForm)) << c.typed;
    QString local = QString::fromUtf8(c.local);
    if (local.startsWith(QLatin1Char('~')))
        local.replace(0, 1, QDir::homePath());
    EXPECT_EQ(folder.local(), local) << c.typed;
    EXPECT_EQ(folder.namesFolder(), !local.isEmpty()) << c.typed;
#endif
    EXPECT_EQ(folder.isEmpty(), folder.windowsForm().isEmpty()) << c.typed;
    EXPECT_FALSE(folder.local().startsWith(QLatin1Char(':'))) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Cases, GameFolderFieldTextTest,
    ::testing::Values(FieldTextCase {"C:\\Games\\World_of_Tanks\\", "C:\\Games\\World_of_Tanks\\",
                          "C:\\Games\\World_of_Tanks\\", "/opt/wot/drive_c/Games/World_of_Tanks/"},
        FieldTextCase {"C:\\Games\\World_of_Tanks", "C:\\Games\\World_of_Tanks\\", "C:\\Games\\World_of_Tanks\\",
            "/opt/wot/drive_c/Games/World_of_Tanks/"},
        FieldTextCase {"C:/Games/Мир танков", "C:\\Games\\Мир танков\\", "C:\\Games\\Мир танков\\",
            "/opt/wot/drive_c/Games/Мир танков/"},
        FieldTextCase {"\"C:\\Games\\Мир танков\"", "C:\\Games\\Мир танков\\", "C:\\Games\\Мир танков\\",
            "/opt/wot/drive_c/Games/Мир танков/"},
        FieldTextCase {"  \"C:\\Games\\\\Мир танков\\\\\" \r\n", "C:\\Games\\Мир танков\\", "C:\\Games\\Мир танков\\",
            "/opt/wot/drive_c/Games/Мир танков/"},
        FieldTextCase {"D:\\", "D:\\", "D:\\", "/opt/wot/dosdevices/d:/"},
        FieldTextCase {"D:", "D:\\", "D:\\", "/opt/wot/dosdevices/d:/"},
        FieldTextCase {"/home/игрок/Мир танков", "/home/игрок/Мир танков/", "\\home\\игрок\\Мир танков\\",
            "/home/игрок/Мир танков/"},
        FieldTextCase {"/home/игрок\\Мир танков\\", "/home/игрок/Мир танков/", "\\home\\игрок\\Мир танков\\",
            "/home/игрок/Мир танков/"},
        FieldTextCase {"//srv/games//WoT", "/srv/games/WoT/", "\\\\srv\\games\\WoT\\", "/srv/games/WoT/"},
        FieldTextCase {"/", "/", "\\", "/"},
        FieldTextCase {"~/Games/WoT", "~/Games/WoT/", "~\\Games\\WoT\\", "~/Games/WoT/"},
        // A relative folder names none: the window has no working folder the player could mean.
        FieldTextCase {"Games", "Games/", "Games\\", ""}, FieldTextCase {"./game", "./game/", ".\\game\\", ""},
        FieldTextCase {"../game", "../game/", "..\\game\\", ""},
        FieldTextCase {"Папка не найдена\\", "Папка не найдена/", "Папка не найдена\\", ""},
        // Never one of the program's own resources.
        FieldTextCase {":/modpack", ":/modpack/", ":\\modpack\\", ""},
        FieldTextCase {" \":/modpack\" ", ":/modpack/", ":\\modpack\\", ""}, FieldTextCase {":", ":/", ":\\", ""},
        FieldTextCase {"", "", "", ""}, FieldTextCase {" \"\" ", "", "", ""}));

TEST(GameFolderTest, ATextWithANulCharacterNamesNoFolder)
{
    const GameFolder folder
        = GameFolder::fromFieldText(QStringLiteral("/home/player/Games") + QChar(0) + QStringLiteral("/x"));
    EXPECT_FALSE(folder.namesFolder());
    EXPECT_EQ(folder.local(), QString());
    EXPECT_EQ(folder.modFile(kVersion, modfiles::kConfigTail), QString());
    EXPECT_FALSE(GameFolder::fromFieldText(QStringLiteral("C:\\Games") + QChar(0)).namesFolder());
}

TEST(GameFolderTest, NoFolderIsEmptyAndNamesNone)
{
    const GameFolder none;
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.namesFolder());
    EXPECT_EQ(none.fieldText(), QString());
    EXPECT_EQ(none.modFile(kVersion, modfiles::kConfigTail), QString());
}

// Each file of the mod is joined to the folder with exactly one separator, however the folder is
// spelt; a folder that names none has no files.
TEST(GameFolderTest, ModFileJoinsEachPartWithOneSeparator)
{
    const test::ScopedWinePrefix prefix(QByteArray("/opt/wot"));
#ifdef Q_OS_WIN
    const QString base
        = QStringLiteral("C:\\Games\\World_of_Tanks\\res_mods\\0.9.15.0.1\\scripts\\client\\gui\\mods\\");
    const auto expected
        = [&](const char *rest) { return base + QString::fromUtf8(rest).replace(QLatin1Char('/'), QLatin1Char('\\')); };
#else
    const QString base
        = QStringLiteral("/opt/wot/drive_c/Games/World_of_Tanks/res_mods/0.9.15.0.1/scripts/client/gui/mods/");
    const auto expected = [&](const char *rest) { return base + QString::fromUtf8(rest); };
#endif
    for (const char *text : {"C:\\Games\\World_of_Tanks\\", "C:\\Games\\World_of_Tanks", "C:/Games/World_of_Tanks/",
             " \"C:\\Games\\\\World_of_Tanks\\\\\" "}) {
        const GameFolder folder = GameFolder::fromFieldText(QString::fromUtf8(text));
        EXPECT_EQ(folder.modFile(kVersion, modfiles::kConfigTail), expected("mod_zarn.json")) << text;
        EXPECT_EQ(folder.modFile(kVersion, modfiles::kExtendedModMarkerTail), expected("mod_zarn/zoomX.json")) << text;
        EXPECT_EQ(folder.modFile(kVersion, modfiles::kSkinLoaderTail), expected("mod_zarn/skins/skinLoader.json"))
            << text;
    }
    for (const char *text : {":/modpack", "rel/", ""})
        for (const QString &tail : {modfiles::kConfigTail, QString()})
            EXPECT_EQ(GameFolder::fromFieldText(QString::fromUtf8(text)).modFile(kVersion, tail), QString()) << text;
}

// The mod's files lie in the res_mods folder the game has, spelt as on disk, so that neither a read
// nor the install makes a second, lower-case one beside it.
TEST(GameFolderTest, ResModsIsSpeltAsOnDisk)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const GameFolder folder = GameFolder::fromLocal(base.path());
    EXPECT_EQ(folder.resModsSpelling(), QStringLiteral("res_mods")) << "none there yet";
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("Res_Mods/0.9.15.0.1")));
#ifdef Q_OS_WIN
    const QString spelling = QStringLiteral("res_mods"); // the names ignore the letter case
#else
    const QString spelling = QStringLiteral("Res_Mods");
#endif
    EXPECT_EQ(folder.resModsSpelling(), spelling);
    EXPECT_EQ(QDir::cleanPath(folder.modFile(kVersion, modfiles::kConfigTail)),
        QDir::cleanPath(base.path() + QLatin1Char('/') + spelling
            + QStringLiteral("/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json")));
#ifndef Q_OS_WIN
    // The standard spelling wins once it is there too.
    ASSERT_TRUE(QDir(base.path()).mkdir(QStringLiteral("res_mods")));
    EXPECT_EQ(folder.resModsSpelling(), QStringLiteral("res_mods"));
#endif
}

// A folder found or picked on this system goes into the field in one spelling: inside the drive
// that "C:" names, as a Windows player writes it, so that the read finds it again; elsewhere with
// one kind of separator.
TEST(GameFolderTest, AFolderOfThisSystemTakesTheFieldsSpelling)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(GameFolder::fromLocal(QStringLiteral("C:/Games/Мир танков")).fieldText(),
        QString::fromUtf8("C:\\Games\\Мир танков\\"));
#else
    const test::ScopedWinePrefix prefix(QByteArray("/opt/игрок/.wine/"));
    const std::pair<const char *, const char *> cases[] = {
        {"/opt/игрок/.wine/drive_c/Games/Мир танков", "C:\\Games\\Мир танков\\"},
        {"/opt/игрок/.wine/drive_c/Games/Мир танков/", "C:\\Games\\Мир танков\\"},
        {"/opt/игрок/.wine//drive_c/./Games", "C:\\Games\\"},
        {"/opt/игрок/.wine/drive_c", "C:\\"},
        {"/opt/игрок/.wine/drive_cc/Games", "/opt/игрок/.wine/drive_cc/Games/"},
        {"/home/игрок/Games/Мир танков", "/home/игрок/Games/Мир танков/"},
        {"/home/игрок/.local/share/lutris/prefix/drive_c/Games",
            "/home/игрок/.local/share/lutris/prefix/drive_c/Games/"},
    };
    for (const auto &[local, shown] : cases) {
        const GameFolder folder = GameFolder::fromLocal(QString::fromUtf8(local));
        EXPECT_EQ(folder.fieldText(), QString::fromUtf8(shown)) << local;
        EXPECT_EQ(folder.windowsForm(), QString::fromUtf8(shown)) << local;
        // The field's text names the same folder again.
        EXPECT_EQ(QDir::cleanPath(folder.local()), QDir::cleanPath(QString::fromUtf8(local))) << local;
        // Spelt again as found, it stays as it is.
        EXPECT_EQ(folder.inFoundSpelling().fieldText(), folder.fieldText()) << local;
    }
    // A text is shown in its normal form, inside drive_c as "C:\…\"; a drive that is not C: keeps its
    // letter.
    const std::pair<const char *, const char *> texts[] = {
        {" \"C:\\Games\\WoT\" ", "C:\\Games\\WoT\\"},
        {"/opt/игрок/.wine/drive_c/Games/WoT", "C:\\Games\\WoT\\"},
        {"D:\\Games\\WoT", "D:\\Games\\WoT\\"},
        {"~/Games/WoT", "~/Games/WoT/"},
    };
    for (const auto &[text, shown] : texts)
        EXPECT_EQ(
            GameFolder::fromFieldText(QString::fromUtf8(text)).inFoundSpelling().fieldText(), QString::fromUtf8(shown))
            << text;
#endif
}

// On the command line a relative folder is the working folder's: made absolute there once, so that
// every command names the same folder.
TEST(GameFolderTest, TheCommandLineMakesARelativeFolderTheWorkingFolders)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base.path()));
    const QString here = QDir::currentPath();
    const std::pair<const char *, QString> cases[] = {
        {"rel/", here + QStringLiteral("/rel")},
        {"rel", here + QStringLiteral("/rel")},
        {" \"Мир танков\\\" ", here + QString::fromUtf8("/Мир танков")},
        {"./a/../game//", here + QStringLiteral("/game")},
        {":/modpack", here + QStringLiteral("/:/modpack")},
    };
    for (const auto &[text, local] : cases) {
        const GameFolder folder = GameFolder::fromCommandLine(QString::fromUtf8(text));
        EXPECT_EQ(QDir::cleanPath(folder.local()), QDir::cleanPath(local)) << text;
        EXPECT_EQ(GameFolder::fromCommandLine(folder.fieldText()).fieldText(), folder.fieldText())
            << "made absolute once: " << text;
        EXPECT_EQ(GameFolder::fromFieldText(folder.fieldText()).local(), folder.local()) << text;
    }
    // A folder that is absolute already keeps its text as given.
    QStringList absolute {QStringLiteral("C:\\Games\\World_of_Tanks"), QString::fromUtf8("/home/игрок/Мир танков"),
        QStringLiteral(" \"/opt/wot\" "), QString()};
#ifndef Q_OS_WIN
    absolute << QStringLiteral("~/Games/WoT"); // the home folder; on Windows "~" is a name like others
#endif
    for (const QString &text : absolute)
        EXPECT_EQ(GameFolder::fromCommandLine(text).fieldText(), text) << text.toStdString();
    ASSERT_TRUE(QDir::setCurrent(previous));
}

// Every spelling of one folder is the same folder: the separators, the last one, the quotes and
// blanks of a paste, "C:" for the Wine prefix's drive_c, a link to it; another folder is not.
TEST(GameFolderTest, EverySpellingOfOneFolderIsTheSameFolder)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString game = base.path() + QString::fromUtf8("/drive_c/Games/Мир танков");
    const QString other = base.path() + QStringLiteral("/drive_c/Games/other");
    ASSERT_TRUE(QDir().mkpath(game));
    ASSERT_TRUE(QDir().mkpath(other));
    const test::ScopedWinePrefix prefix(QFile::encodeName(base.path()));

    QStringList spellings {game, game + QLatin1Char('/'), QDir::toNativeSeparators(game) + QStringLiteral("\\\\"),
        QLatin1Char('"') + game + QStringLiteral("\" \n"),
        QString(game).replace(QLatin1Char('/'), QStringLiteral("//"))};
#ifdef Q_OS_WIN
    spellings << game.toUpper();
#else
    spellings << QString::fromUtf8("C:\\Games\\Мир танков") << QString::fromUtf8("c:/Games/Мир танков/");
    const QString link = base.path() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(game, link));
    spellings << link;
#endif
    const GameFolder first = GameFolder::fromFieldText(spellings.first());
    for (const QString &spelling : spellings) {
        const GameFolder folder = GameFolder::fromFieldText(spelling);
        EXPECT_TRUE(folder.isSameFolder(first)) << spelling.toStdString();
        EXPECT_TRUE(first.isSameFolder(folder)) << spelling.toStdString();
        EXPECT_TRUE(GameFolder::fromLocal(game).isSameFolder(folder)) << spelling.toStdString();
        EXPECT_FALSE(folder.isSameFolder(GameFolder::fromFieldText(other))) << spelling.toStdString();
        EXPECT_FALSE(folder.isSameFolder(GameFolder())) << spelling.toStdString();
    }
    // The same folder that is not there yet, spelt two ways, is one folder too.
    EXPECT_TRUE(
        GameFolder::fromFieldText(game + QStringLiteral("/missing"))
            .isSameFolder(GameFolder::fromFieldText(QLatin1Char('"') + game + QStringLiteral("\\missing\\\""))));
    // Texts that name no folder are the same only when they read the same.
    EXPECT_TRUE(GameFolder().isSameFolder(GameFolder::fromFieldText(QStringLiteral(" \"\" "))));
    EXPECT_TRUE(GameFolder::fromFieldText(QStringLiteral("rel"))
                    .isSameFolder(GameFolder::fromFieldText(QStringLiteral("rel/"))));
    EXPECT_FALSE(GameFolder::fromFieldText(QStringLiteral("rel"))
                     .isSameFolder(GameFolder::fromFieldText(QStringLiteral("other"))));
}

} // namespace
} // namespace zarn

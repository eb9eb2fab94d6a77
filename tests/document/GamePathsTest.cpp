#include "TestSupport.h"

#include "document/GamePaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace zarn {
namespace {

TEST(GamePathsTest, ModPathJoinsEachPartWithOneSeparator)
{
    const QString version = QStringLiteral("0.9.15.0.1");
    const QString config
        = QStringLiteral("C:\\Games\\World_of_Tanks\\res_mods\\0.9.15.0.1\\scripts\\client\\gui\\mods\\mod_zarn.json");
    // The folder without its last backslash names the same files as with it.
    for (const char *folder : {"C:\\Games\\World_of_Tanks\\", "C:\\Games\\World_of_Tanks", "C:/Games/World_of_Tanks/"})
        EXPECT_EQ(modPath(QString::fromUtf8(folder), version, modfiles::kConfigTail), config) << folder;
    EXPECT_EQ(modPath(QStringLiteral("C:\\Games\\World_of_Tanks"), version, modfiles::kExtendedModMarkerTail),
        QStringLiteral(
            "C:\\Games\\World_of_Tanks\\res_mods\\0.9.15.0.1\\scripts\\client\\gui\\mods\\mod_zarn\\zoomX.json"));
    EXPECT_EQ(modPath(QStringLiteral("C:\\Games\\World_of_Tanks\\"), version,
                  modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName),
        QStringLiteral("C:\\Games\\World_of_Tanks\\res_mods\\0.9.15.0.1\\scripts\\client\\gui\\mods\\mod_"
                       "zarn\\skins\\skinLoader.json"));
}

struct NormalCase {
    const char *typed;
    const char *normal; // on systems without drive letters
    const char *normalOnWindows;
};

class NormalGameFolderTest : public ::testing::TestWithParam<NormalCase> { };

TEST_P(NormalGameFolderTest, GivesOneSpellingPerFolder)
{
    const NormalCase &c = GetParam();
#ifdef Q_OS_WIN
    const char *expected = c.normalOnWindows;
#else
    const char *expected = c.normal;
#endif
    EXPECT_EQ(normalGameFolder(QString::fromUtf8(c.typed)), QString::fromUtf8(expected)) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalGameFolderTest,
    ::testing::Values(
        NormalCase {"C:\\Games\\World_of_Tanks\\", "C:\\Games\\World_of_Tanks\\", "C:\\Games\\World_of_Tanks\\"},
        NormalCase {"C:\\Games\\World_of_Tanks", "C:\\Games\\World_of_Tanks\\", "C:\\Games\\World_of_Tanks\\"},
        NormalCase {"C:/Games/Мир танков", "C:\\Games\\Мир танков\\", "C:\\Games\\Мир танков\\"},
        NormalCase {"\"C:\\Games\\Мир танков\"", "C:\\Games\\Мир танков\\", "C:\\Games\\Мир танков\\"},
        NormalCase {"  \"C:\\Games\\\\Мир танков\\\\\" \r\n", "C:\\Games\\Мир танков\\", "C:\\Games\\Мир танков\\"},
        NormalCase {"D:\\", "D:\\", "D:\\"}, NormalCase {"D:", "D:\\", "D:\\"},
        NormalCase {"/home/игрок/Мир танков", "/home/игрок/Мир танков/", "\\home\\игрок\\Мир танков\\"},
        NormalCase {"/home/игрок\\Мир танков\\", "/home/игрок/Мир танков/", "\\home\\игрок\\Мир танков\\"},
        NormalCase {"//srv/games//WoT", "/srv/games/WoT/", "\\\\srv\\games\\WoT\\"}, NormalCase {"/", "/", "\\"},
        NormalCase {"Games", "Games/", "Games\\"}, NormalCase {"", "", ""}, NormalCase {" \"\" ", "", ""}));

TEST(GamePathsTest, NearestExistingFolderClimbsToAFolderThatExists)
{
    QTemporaryDir base;
    const QString folder = base.path() + QStringLiteral("/Мир танков");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(nearestExistingFolder(folder), QDir::toNativeSeparators(folder));
    EXPECT_EQ(nearestExistingFolder(folder + QStringLiteral("/missing/deeper/")), QDir::toNativeSeparators(folder));
    EXPECT_EQ(nearestExistingFolder(QStringLiteral("relative/path")), QString());
    EXPECT_EQ(nearestExistingFolder(QString()), QString());
}

struct PathCase {
    const char *windowsPath;
    std::optional<QByteArray> winePrefix;
    const char *expected; // "~" stands for the home folder
};

class LocalPathTest : public ::testing::TestWithParam<PathCase> { };

TEST_P(LocalPathTest, MapsWindowsPath)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "paths are used unchanged on Windows";
#endif
    const PathCase &c = GetParam();
    const test::ScopedWinePrefix prefix(c.winePrefix);
    QString expected = QString::fromUtf8(c.expected);
    if (expected.startsWith(QLatin1Char('~')))
        expected.replace(0, 1, QDir::homePath());
    EXPECT_EQ(localPath(QString::fromUtf8(c.windowsPath)), expected);
}

const char *const kDefaultConfig
    = "C:\\Games\\World_of_Tanks\\res_mods\\0.9.15.0.1\\scripts\\client\\gui\\mods\\mod_zarn.json";
const char *const kDefaultConfigBelowDriveC
    = "/drive_c/Games/World_of_Tanks/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json";

INSTANTIATE_TEST_SUITE_P(Cases, LocalPathTest,
    ::testing::Values(PathCase {kDefaultConfig, QByteArray("/opt/wot"),
                          "/opt/wot/drive_c/Games/World_of_Tanks/res_mods/0.9.15.0.1/"
                          "scripts/client/gui/mods/mod_zarn.json"},
        PathCase {kDefaultConfig, std::nullopt,
            "~/.wine/drive_c/Games/World_of_Tanks/res_mods/0.9.15.0.1/"
            "scripts/client/gui/mods/mod_zarn.json"},
        PathCase {kDefaultConfig, QByteArray(),
            "~/.wine/drive_c/Games/World_of_Tanks/res_mods/0.9.15.0.1/"
            "scripts/client/gui/mods/mod_zarn.json"},
        PathCase {"C:\\Games\\", QByteArray("/opt/wot//"), "/opt/wot/drive_c/Games/"},
        PathCase {"c:\\games", QByteArray("/opt/wot"), "/opt/wot/drive_c/games"},
        PathCase {"C:", QByteArray("/opt/wot"), "/opt/wot/drive_c/"},
        PathCase {"C:Games", QByteArray("/opt/wot"), "/opt/wot/drive_c/Games"},
        PathCase {"D:\\Games\\WoT\\", QByteArray("/opt/wot"), "/opt/wot/dosdevices/d:/Games/WoT/"},
        PathCase {"z:\\home\\user", std::nullopt, "~/.wine/dosdevices/z:/home/user"},
        PathCase {"C:\\Игры\\Танки 中文\\mod_zarn.json", QByteArray("/home/игрок/.wine"),
            "/home/игрок/.wine/drive_c/Игры/Танки 中文/mod_zarn.json"},
        PathCase {"/home/user/Games/WoT\\res_mods\\0.9.15.0.1\\x.json", QByteArray("/opt/wot"),
            "/home/user/Games/WoT/res_mods/0.9.15.0.1/x.json"},
        PathCase {"/home/игрок/Танки\\res_mods", std::nullopt, "/home/игрок/Танки/res_mods"},
        PathCase {"Games\\WoT\\", QByteArray("/opt/wot"), "Games/WoT/"},
        PathCase {"Д:\\Игры", QByteArray("/opt/wot"), "Д:/Игры"}, PathCase {"1:\\x", QByteArray("/opt/wot"), "1:/x"},
        PathCase {"", QByteArray("/opt/wot"), ""},
        // The home folder as the shell spells it; "~name" and a "~" further on are names like others.
        PathCase {"~", QByteArray("/opt/wot"), "~"},
        PathCase {"~/.wine/drive_c/Games/WoT/", QByteArray("/opt/wot"), "~/.wine/drive_c/Games/WoT/"},
        PathCase {"~\\Игры\\WoT", std::nullopt, "~/Игры/WoT"}));

// Only a "~" that starts the path and stands alone before its separator is the home folder.
TEST(GamePathsTest, ATildeElsewhereIsAName)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "paths are used unchanged on Windows";
#endif
    EXPECT_EQ(localPath(QString::fromUtf8("~игрок/WoT")), QString::fromUtf8("~игрок/WoT"));
    EXPECT_EQ(localPath(QStringLiteral("/games/~/WoT")), QStringLiteral("/games/~/WoT"));
    // The field's "~/…" names a folder of its own, never a relative one the window would refuse.
    EXPECT_EQ(localGameFolder(QStringLiteral("~/Games/WoT")), QDir::homePath() + QStringLiteral("/Games/WoT/"));
    EXPECT_EQ(anchoredGameFolder(QStringLiteral("~/Games/WoT")), QStringLiteral("~/Games/WoT"));
}

// A folder picked or found on this system goes into the field in one spelling: inside the drive
// that "C:" names, as a Windows player writes it, so that the read finds it again; elsewhere with
// one kind of separator.
TEST(GamePathsTest, TheFieldShowsAFolderInOneSpelling)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(gameFolderFieldText(QStringLiteral("C:/Games/Мир танков")), QString::fromUtf8("C:\\Games\\Мир танков\\"));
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
    for (const auto &[folder, shown] : cases) {
        const QString text = gameFolderFieldText(QString::fromUtf8(folder));
        EXPECT_EQ(text, QString::fromUtf8(shown)) << folder;
        // The field's text names the same folder again.
        EXPECT_EQ(QDir::cleanPath(localGameFolder(text)), QDir::cleanPath(QString::fromUtf8(folder))) << folder;
    }
#endif
}

struct OutsideCase {
    const char *outside; // a path as a launcher, the registry, the field or the command line gives it
    const char *path; // what the file system is asked for, on Linux
    const char *pathOnWindows;
};

class FileSystemPathTest : public ::testing::TestWithParam<OutsideCase> { };

// Qt reads a path that begins with ':' from the program's own resources: a path from outside never
// does, whatever its spelling.
TEST_P(FileSystemPathTest, NeverNamesAResource)
{
    const OutsideCase &c = GetParam();
#ifdef Q_OS_WIN
    const char *expected = c.pathOnWindows;
#else
    const char *expected = c.path;
#endif
    const QString path = fileSystemPath(QString::fromUtf8(c.outside));
    EXPECT_EQ(path, QString::fromUtf8(expected)) << c.outside;
    EXPECT_FALSE(path.startsWith(QLatin1Char(':'))) << c.outside;
    EXPECT_FALSE(localPath(QString::fromUtf8(c.outside)).startsWith(QLatin1Char(':'))) << c.outside;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSystemPathTest,
    ::testing::Values(OutsideCase {":/modpack", "./:/modpack", ".\\:/modpack"},
        OutsideCase {":/modpack/res_mods.zip", "./:/modpack/res_mods.zip", ".\\:/modpack/res_mods.zip"},
        OutsideCase {":modpack", "./:modpack", ".\\:modpack"}, OutsideCase {":", "./:", ".\\:"},
        OutsideCase {"::/x", "./::/x", ".\\::/x"}, OutsideCase {":\\drive_c\\", "./:\\drive_c\\", ".\\:\\drive_c\\"},
        OutsideCase {"./:/modpack", "./:/modpack", "./:/modpack"},
        OutsideCase {"/home/игрок/:/x", "/home/игрок/:/x", "/home/игрок/:/x"},
        OutsideCase {"C:\\Games\\", "C:\\Games\\", "C:\\Games\\"}, OutsideCase {"rel/x", "rel/x", "rel/x"},
        OutsideCase {"", "", ""}));

TEST(GamePathsTest, APathWithANulCharacterNamesNoFile)
{
    const QString path = QStringLiteral("/home/player/Games") + QChar(0) + QStringLiteral("/x");
    EXPECT_EQ(fileSystemPath(path), QString());
    EXPECT_EQ(localPath(path), QString());
    EXPECT_EQ(localGameFolder(path), QString());
    EXPECT_EQ(localPath(QStringLiteral("C:\\Games") + QChar(0)), QString());
}

// The field's text, the remembered folder and every folder a launcher or the registry names go
// through localGameFolder: pasted blanks and quotes, either separator, a drive's ':' resource
// spelling; a relative folder names none for any action.
TEST(GamePathsTest, AGameFolderTextIsAbsoluteOrNamesNoFolder)
{
    for (const char *text :
        {":/modpack", " \":/modpack\" ", ":\\modpack\\", ":", "rel/", "Папка не найдена\\", "./game", "../game"})
        EXPECT_EQ(localGameFolder(QString::fromUtf8(text)), QString()) << text;
    for (const char *tail : {"gui/mods/mod_zarn.json", ""})
        EXPECT_EQ(
            modFilePath(QStringLiteral(":/modpack"), QStringLiteral("0.9.15.0.1"), QString::fromUtf8(tail)), QString());
    const QString absolute = QDir::tempPath() + QStringLiteral("/Мир танков");
    EXPECT_EQ(QDir::cleanPath(localGameFolder(absolute)), QDir::cleanPath(absolute));
}

// On the command line a relative folder is the working folder's: made absolute there once, so that
// every command names the same folder.
TEST(GamePathsTest, AnchoredGameFolderMakesARelativeFolderTheWorkingFolders)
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
    for (const auto &[text, folder] : cases) {
        const QString anchored = anchoredGameFolder(QString::fromUtf8(text));
        EXPECT_EQ(QDir::cleanPath(localGameFolder(anchored)), QDir::cleanPath(folder)) << text;
        EXPECT_EQ(anchoredGameFolder(anchored), anchored) << "made absolute once: " << text;
    }
    // A folder that is absolute already keeps its text as given.
    for (const char *text : {"C:\\Games\\World_of_Tanks", "/home/игрок/Мир танков", " \"/opt/wot\" ", ""})
        EXPECT_EQ(anchoredGameFolder(QString::fromUtf8(text)), QString::fromUtf8(text)) << text;
    ASSERT_TRUE(QDir::setCurrent(previous));
}

} // namespace
} // namespace zarn

/*
 * Checks how paths in Windows, Wine or home-folder spelling become paths the local file system can
 * use. One table feeds localPath under a Wine prefix set for each case; another feeds
 * fileSystemPath and picks the expected column by platform. Single tests cover the climb to an
 * existing folder, a tilde that is only a name, and a path with a NUL character. The tables
 * compare strings and create none of the folders they name.
 */
#include "TestSupport.h"

#include "document/GameFolder.h"
#include "document/GamePaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace zarn {
namespace {

TEST(GamePathsTest, NearestExistingFolderClimbsToAFolderThatExists)
{
    QTemporaryDir base;
    const QString folder = base.path() + QStringLiteral("/Мир танков");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(nearestExistingFolder(folder), QDir::toNativeSeparators(folder));
    // Both missing levels and the trailing slash go: from ".../missing/deeper/" the climb passes
    // "deeper" and "missing" and ends at the folder made above.
    EXPECT_EQ(nearestExistingFolder(folder + QStringLiteral("/missing/deeper/")), QDir::toNativeSeparators(folder));
    // A relative path gives an empty string, not a climb that ends in the working directory.
    EXPECT_EQ(nearestExistingFolder(QStringLiteral("relative/path")), QString());
    EXPECT_EQ(nearestExistingFolder(QString()), QString());
}

struct PathCase {
    const char *windowsPath;
    // No value and an empty value are separate inputs, and both expect the ".wine" folder below
    // home.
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
    // Named so that it lives to the end of the test; an unnamed temporary would be gone before
    // localPath runs.
    const test::ScopedWinePrefix prefix(c.winePrefix);
    QString expected = QString::fromUtf8(c.expected);
    // Only the expected text is expanded here. With the home folder /home/a, "~/.wine" becomes
    // "/home/a/.wine", while an input of "~" reaches localPath as it is, which has to expand it
    // itself.
    if (expected.startsWith(QLatin1Char('~')))
        expected.replace(0, 1, QDir::homePath());
    EXPECT_EQ(localPath(QString::fromUtf8(c.windowsPath)), expected);
}

const char *const kDefaultConfig
    = "C:\\Games\\World_of_Tanks\\res_mods\\0.9.15.0.1\\scripts\\client\\gui\\mods\\mod_zarn.json";
const char *const kDefaultConfigBelowDriveC
    = "/drive_c/Games/World_of_Tanks/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json";

// Drive C maps to drive_c, another letter to dosdevices with the letter in lower case:
// "D:\Games\WoT\" gives "/opt/wot/dosdevices/d:/Games/WoT/". "C:Games" is taken from the root of
// the drive. "Д:" and "1:" are no drives, so only their backslashes change. A trailing separator
// of the path is kept, the extra slashes ending a prefix are not.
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
    EXPECT_EQ(GameFolder::fromFieldText(QStringLiteral("~/Games/WoT")).local(),
        QDir::homePath() + QStringLiteral("/Games/WoT/"));
    // The command line's text comes back in its short form, while local() above expands the tilde
    // and ends with a slash.
    EXPECT_EQ(GameFolder::fromCommandLine(QStringLiteral("~/Games/WoT")).fieldText(), QStringLiteral("~/Games/WoT"));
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
    // localPath has no expected column here, because its result for a row such as "C:\Games\"
    // depends on the Wine prefix in force.
    EXPECT_FALSE(localPath(QString::fromUtf8(c.outside)).startsWith(QLatin1Char(':'))) << c.outside;
}

// Only a colon in first place gets the prefix: ":modpack" becomes "./:modpack". "./:/modpack"
// begins with a dot already and stays, so prefixes do not pile up. Backslashes stay too, unlike in
// localPath.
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
    // A QString carries its length, so it holds the NUL and the text after it. Cut at the NUL,
    // this path would name /home/player/Games, another place than the one asked for, so the answer
    // is empty.
    const QString path = QStringLiteral("/home/player/Games") + QChar(0) + QStringLiteral("/x");
    EXPECT_EQ(fileSystemPath(path), QString());
    EXPECT_EQ(localPath(path), QString());
    EXPECT_EQ(localFolder(path), QString());
    EXPECT_EQ(localPath(QStringLiteral("C:\\Games") + QChar(0)), QString());
}

} // namespace
} // namespace zarn

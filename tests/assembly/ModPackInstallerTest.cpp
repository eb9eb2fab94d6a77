// The install button: the shipped pack lands in the game folder, the messages follow the outcome,
// and the private temporary folder is always gone again.
#include "FakeServices.h"
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include "assembly/ModPackInstaller.h"
#include "document/GamePaths.h"
#include "install/FileSystemPath.h"
#include "settings/ControlTable.h"
#include "settings/SettingsForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace zarn::test {
namespace {

namespace fs = std::filesystem;

class ModPackInstallerTest : public ::testing::Test {
protected:
    ModPackInstallerTest()
        : form(services)
        , installer(form)
    {
        installer.options().temporaryBase = temporaryBase.path();
    }

    void install(const QString &gameFolderText)
    {
        form.setGameFolder(gameFolderText);
        form.userPress(form.control(ControlId::installButton));
    }
    void installIntoGame() { install(game.fieldText()); }

    QString gamePath(const QString &relative) const { return game.root() + QLatin1Char('/') + relative; }
    QString configPath() const { return gamePath(kShippedModsTail + QStringLiteral("/mod_zarn.json")); }

    // Asserts that nothing the installer made is left in the temporary folder or the game folder.
    void expectNoLeftovers() const
    {
        EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());
        for (const QString &path : treeContent(game.root()).keys())
            EXPECT_FALSE(QFileInfo(path).fileName().contains(QLatin1String(".zarn-"))) << path.toStdString();
    }

    QTemporaryDir temporaryBase;
    GameFolder game;
    FakeServices services;
    SettingsForm form;
    ModPackInstaller installer;
};

TEST_F(ModPackInstallerTest, InstallsTheShippedPackIntoAnEmptyGameFolder)
{
    installIntoGame();

    EXPECT_EQ(services.messages, QStringList {texts::installDone});
    EXPECT_EQ(services.messageKinds, std::vector<MessageKind> {MessageKind::success});
    EXPECT_EQ(services.errors, QStringList());
    EXPECT_EQ(services.progressLabels, QStringList {QString::fromUtf8("Установить Zarn")});
    EXPECT_EQ(treeContent(game.root()), shippedTree());
    expectNoLeftovers();
}

TEST_F(ModPackInstallerTest, InstallOverAnInstallationRenewsTheModAndKeepsEverythingElse)
{
    installIntoGame();
    const QByteArray previousConfig = "{\n\t\"battleChat\": {\n\t\t\"enable\": false\n\t}\n}\n";
    writeFile(configPath(), previousConfig);
    writeFile(gamePath(kShippedModsTail + QStringLiteral("/mod_zarn/skins/default/battleChat.json")), "stale");
    writeFile(gamePath(kShippedModsTail + QStringLiteral("/mod_other.py")), "another mod");
    writeFile(gamePath(QStringLiteral("res_mods/readme.txt")), "the player's note");
    writeFile(gamePath(QStringLiteral("game.exe")), "game");
    services.messages.clear();

    installIntoGame();

    EXPECT_EQ(services.messages, QStringList {texts::installDone});
    QMap<QString, QByteArray> expected = shippedTree();
    expected.insert(kShippedModsTail + QStringLiteral("/mod_zarn.json.bak"), previousConfig);
    expected.insert(kShippedModsTail + QStringLiteral("/mod_other.py"), "another mod");
    expected.insert(QStringLiteral("res_mods/readme.txt"), "the player's note");
    expected.insert(QStringLiteral("game.exe"), "game");
    EXPECT_EQ(treeContent(game.root()), expected);
    expectNoLeftovers();
}

TEST_F(ModPackInstallerTest, ARepeatedInstallKeepsTheBackupOfThePlayersSettings)
{
    const QByteArray playersConfig = "{\n\t\"player\": \"edited\"\n}\n";
    writeFile(configPath(), playersConfig);

    installIntoGame();
    installIntoGame();

    EXPECT_EQ(services.messages, (QStringList {texts::installDone, texts::installDone}));
    EXPECT_EQ(readFile(configPath()), shippedConfig());
    EXPECT_EQ(readFile(configPath() + QStringLiteral(".bak")), playersConfig);
}

TEST_F(ModPackInstallerTest, AGameFolderTextThatNamesNoFolderInstallsNowhereAndNamesIt)
{
    // Relative texts would land below the current folder; run from an empty one to see that.
    QTemporaryDir current;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    const QString missing = game.root() + QString::fromUtf8("/Мир танков");
    const std::vector<std::pair<QString, QString>> cases {
        {texts::folderNotFound, texts::installFolderMissing.arg(normalGameFolder(texts::folderNotFound))},
        {QStringLiteral("games\\World_of_Tanks\\"),
            texts::installFolderMissing.arg(normalGameFolder(QStringLiteral("games\\World_of_Tanks")))},
        {QString(), texts::installFolderEmpty},
        {QStringLiteral(" \"\" "), texts::installFolderEmpty},
        {missing,
            QString::fromUtf8("Папка не найдена: «%1». Модификация не установлена.").arg(normalGameFolder(missing))},
    };
    for (const auto &[text, message] : cases) {
        services.messages.clear();
        services.messageKinds.clear();
        install(text);
        EXPECT_EQ(services.messages, QStringList {message}) << text.toStdString();
        EXPECT_EQ(services.messageKinds, std::vector<MessageKind> {MessageKind::failure});
    }
    QDir::setCurrent(previous);
    EXPECT_EQ(folderEntries(current.path()), QStringList());
    // Nothing beside the res_mods the game folder held before, and nothing in it.
    EXPECT_EQ(folderEntries(game.root()), QStringList {QStringLiteral("res_mods")});
    EXPECT_EQ(folderEntries(game.root() + QStringLiteral("/res_mods")), QStringList());
    expectNoLeftovers();
}

// In the window a relative folder names no folder, for the read as for the install: the working
// folder of a window is none the player chose, even when it holds the game.
TEST_F(ModPackInstallerTest, TheReadAndTheInstallAgreeThatARelativeFolderNamesNone)
{
    game.installShippedFiles();
    const QMap<QString, QByteArray> before = treeContent(game.root());
    const QFileInfo root(game.root());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.absolutePath()));
    for (const QString &text : {root.fileName() + QLatin1Char('\\'), QStringLiteral(".\\") + root.fileName()}) {
        services.messages.clear();
        form.setGameFolder(text);
        EXPECT_FALSE(form.read()) << text.toStdString();
        EXPECT_TRUE(form.control(ControlId::skinLoader).items().isEmpty()) << "nothing of the working folder";
        install(text);
        EXPECT_EQ(services.messages,
            (QStringList {texts::modNotFound, texts::installFolderMissing.arg(normalGameFolder(text))}))
            << text.toStdString();
    }
    ASSERT_TRUE(QDir::setCurrent(previous));
    EXPECT_EQ(treeContent(game.root()), before);
    expectNoLeftovers();
}

// Something of the player's stands where the mod has a folder or a file: it is neither replaced
// nor followed, the install reports the failed copy and the temporary folder is still removed.
TEST_F(ModPackInstallerTest, AnEntryInTheWayStopsTheCopyAndIsLeftAsItIs)
{
    QTemporaryDir outside;
    [[maybe_unused]] const QString outsideFile = outside.filePath(QStringLiteral("elsewhere.json"));
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString blocker;
    };
    const std::vector<Case> cases {
        {"a file where a folder of the mod should be",
            [&] { writeFile(gamePath(QStringLiteral("res_mods/0.9.15.0.1/scripts")), "a file"); },
            QStringLiteral("res_mods/0.9.15.0.1/scripts")},
        {"a folder where a file of the mod should be", [&] { QDir().mkpath(configPath()); },
            kShippedModsTail + QStringLiteral("/mod_zarn.json")},
#ifndef Q_OS_WIN // QFile::link makes a shortcut file there, not a link
        {"a link where a folder of the mod should be",
            [&] {
                QDir().mkpath(gamePath(QStringLiteral("res_mods")));
                QFile::link(outside.path(), gamePath(QStringLiteral("res_mods/0.9.15.0.1")));
            },
            QStringLiteral("res_mods/0.9.15.0.1")},
        {"a link where a file of the mod should be",
            [&] {
                writeFile(outsideFile, "outside");
                QDir().mkpath(gamePath(kShippedModsTail));
                QFile::link(outsideFile, configPath());
            },
            kShippedModsTail + QStringLiteral("/mod_zarn.json")},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(game.root()).removeRecursively();
        QDir().mkpath(game.root());
        QDir(outside.path()).removeRecursively();
        QDir().mkpath(outside.path());
        c.arrange();
        const QMap<QString, QByteArray> outsideBefore = treeContent(outside.path());
        const QByteArray blockerBefore = treeContent(game.root()).value(c.blocker);
        services.messages.clear();

        installIntoGame();

        EXPECT_EQ(services.messages,
            QStringList {texts::installCopyFailed
                + QString::fromUtf8(" Не удалось записать «%1»: на этом месте уже есть "
                                    "файл, папка или ссылка другого вида.")
                      .arg(QDir::toNativeSeparators(gamePath(c.blocker)))});
        EXPECT_EQ(treeContent(game.root()).value(c.blocker), blockerBefore);
        EXPECT_EQ(treeContent(outside.path()), outsideBefore);
        expectNoLeftovers();
    }
}

// Folder permissions are a Unix matter; Windows ignores a folder's read-only attribute.
#ifndef Q_OS_WIN
TEST_F(ModPackInstallerTest, AReadOnlyGameFolderReportsTheFailedCopy)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    QFile::setPermissions(game.root(), QFile::ReadOwner | QFile::ExeOwner);
    installIntoGame();
    QFile::setPermissions(game.root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(services.messages, QStringList {texts::installCopyFailed});
    // Nothing beside the res_mods the game folder held before, and nothing in it.
    EXPECT_EQ(folderEntries(game.root()), QStringList {QStringLiteral("res_mods")});
    EXPECT_EQ(folderEntries(game.root() + QStringLiteral("/res_mods")), QStringList());
    expectNoLeftovers();
}
#endif

// A disk that fills up while the new configuration file is written: the old file stays whole.
TEST_F(ModPackInstallerTest, AWriteThatFailsPartWayLeavesTheOldConfigurationWhole)
{
    installIntoGame();
    const QByteArray previousConfig = "{\n\t\"battleChat\": {\n\t\t\"enable\": false\n\t}\n}\n";
    writeFile(configPath(), previousConfig);
    installer.options().merge.copyFile = [](const fs::path &from, const fs::path &to) {
        const QByteArray content = readFile(fromFileSystemPath(from));
        if (!from.filename().string().starts_with("mod_zarn.json")) {
            std::error_code ec;
            fs::copy_file(from, to, ec);
            return ec;
        }
        writeFile(fromFileSystemPath(to), content.left(content.size() / 2));
        return std::make_error_code(std::errc::no_space_on_device);
    };
    services.messages.clear();

    installIntoGame();

    EXPECT_EQ(services.messages,
        QStringList {texts::installCopyFailed
            + QString::fromUtf8(" Не удалось записать «%1»: на диске нет места.")
                  .arg(QDir::toNativeSeparators(configPath()))});
    EXPECT_EQ(readFile(configPath()), previousConfig);
    EXPECT_FALSE(QFile::exists(configPath() + QStringLiteral(".bak")));
    expectNoLeftovers();
}

TEST_F(ModPackInstallerTest, ATemporaryFolderThatCannotBeRemovedIsReportedAfterTheInstall)
{
    QStringList removalsAsked;
    installer.options().removeFolder = [&](const QString &folder) {
        removalsAsked << folder;
        QDir(folder).removeRecursively(); // keeps the test's own folder clean
        return false;
    };

    installIntoGame();

    EXPECT_EQ(services.messages, QStringList {texts::installDone + QLatin1Char('\n') + texts::installCleanupFailed});
    ASSERT_EQ(removalsAsked.size(), 1);
    EXPECT_TRUE(removalsAsked.first().startsWith(temporaryBase.path() + QLatin1Char('/')));
    EXPECT_EQ(treeContent(game.root()), shippedTree());
}

TEST_F(ModPackInstallerTest, ATemporaryFolderThatCannotBeMadeIsAnError)
{
    const QString notAFolder = temporaryBase.filePath(QStringLiteral("file"));
    writeFile(notAFolder, "x");
    installer.options().temporaryBase = notAFolder;

    installIntoGame();

    EXPECT_EQ(services.messages, QStringList());
    EXPECT_EQ(services.errors.size(), 1);
    // Nothing beside the res_mods the game folder held before, and nothing in it.
    EXPECT_EQ(folderEntries(game.root()), QStringList {QStringLiteral("res_mods")});
    EXPECT_EQ(folderEntries(game.root() + QStringLiteral("/res_mods")), QStringList());
}

TEST_F(ModPackInstallerTest, AnArchiveWithHostileEntriesInstallsNothing)
{
    QTemporaryDir outside;
    installer.setArchive(buildTarArchive({
        {"res_mods/ok.txt", TestEntry::Kind::File, "fine", {}},
        {"../../escaped.txt", TestEntry::Kind::File, "escaped", {}},
        {outside.filePath(QStringLiteral("absolute.txt")).toUtf8(), TestEntry::Kind::File, "absolute", {}},
    }));

    installIntoGame();

    EXPECT_EQ(services.messages,
        QStringList {texts::installCopyFailed + QString::fromUtf8(" Архив модификации в программе повреждён.")});
    // Nothing beside the res_mods the game folder held before, and nothing in it.
    EXPECT_EQ(folderEntries(game.root()), QStringList {QStringLiteral("res_mods")});
    EXPECT_EQ(folderEntries(game.root() + QStringLiteral("/res_mods")), QStringList());
    EXPECT_EQ(folderEntries(outside.path()), QStringList());
    expectNoLeftovers();
}

} // namespace
} // namespace zarn::test

// The install button: the shipped pack lands in the game folder whole or not at all, and the
// messages follow the outcome.
#include "FakeServices.h"
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include "assembly/ModPackInstaller.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"
#include "document/StagedFile.h"
#include "document/WriteLock.h"
#include "install/FileSystemPath.h"
#include "settings/ControlTable.h"
#include "settings/SettingsForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>
#ifndef Q_OS_WIN
#include <sys/stat.h>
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
        form.setGameFolderText(gameFolderText);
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
    GameFolderFixture game;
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
        {texts::folderNotFound,
            texts::installFolderMissing.arg(GameFolder::fromFieldText(texts::folderNotFound).windowsForm())},
        {QStringLiteral("games\\World_of_Tanks\\"),
            texts::installFolderMissing.arg(
                GameFolder::fromFieldText(QStringLiteral("games\\World_of_Tanks")).windowsForm())},
        {QString(), texts::installFolderEmpty},
        {QStringLiteral(" \"\" "), texts::installFolderEmpty},
        {missing,
            QString::fromUtf8("Папка не найдена: «%1». Модификация не установлена.")
                .arg(GameFolder::fromFieldText(missing).windowsForm())},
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
        form.setGameFolderText(text);
        EXPECT_FALSE(form.read()) << text.toStdString();
        EXPECT_TRUE(form.control(ControlId::skinLoader).items().isEmpty()) << "nothing of the working folder";
        install(text);
        EXPECT_EQ(services.messages,
            (QStringList {
                texts::modNotFound, texts::installFolderMissing.arg(GameFolder::fromFieldText(text).windowsForm())}))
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

// A write that fails while the pack is unpacked, whichever file it hits and whatever the cause:
// the install names the file and the cause, and the game folder is as it was, byte for byte,
// backups included.
TEST_F(ModPackInstallerTest, AWriteErrorWhileUnpackingLeavesTheGameFolderAsItWas)
{
    installIntoGame();
    writeFile(configPath(), "{\n\t\"battleChat\": {\n\t\t\"enable\": false\n\t}\n}\n");
    writeFile(gamePath(QStringLiteral("res_mods/readme.txt")), "the player's note");
    const QMap<QString, QByteArray> before = treeSnapshot(game.root());
    const QString skins = kShippedModsTail + QStringLiteral("/mod_zarn/skins");
    struct Case {
        QString file; // below the game folder
        std::errc error;
        QString cause;
        bool halfWritten; // the failing write takes part of the piece first
    };
    const std::vector<Case> cases {
        {kShippedModsTail + QStringLiteral("/mod_zarn.json"), std::errc::no_space_on_device,
            QString::fromUtf8("на диске нет места"), true},
        {skins + QStringLiteral("/7haze/ENIGMAU.TTF"), std::errc::no_space_on_device,
            QString::fromUtf8("на диске нет места"), false},
        {skins + QStringLiteral("/skinLoader.json"), std::errc::io_error,
            QString::fromUtf8("ошибка ввода-вывода (код 5)"), true},
        {skins + QStringLiteral("/default/battleChat.json"), std::errc::io_error,
            QString::fromUtf8("ошибка ввода-вывода (код 5)"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString failing = QLatin1Char('.') + QFileInfo(c.file).fileName() + QStringLiteral(".zarn-");
        installer.options().staging.write = [&](StagedFile &file, QByteArrayView piece) {
            if (!QFileInfo(file.path()).fileName().startsWith(failing)
                || QFileInfo(file.path()).path() != QFileInfo(gamePath(c.file)).path())
                return file.write(piece);
            if (c.halfWritten)
                (void)file.write(piece.first(piece.size() / 2));
            return std::make_error_code(c.error);
        };
        services.messages.clear();

        installIntoGame();

        EXPECT_EQ(services.messages,
            QStringList {texts::installCopyFailed
                + QString::fromUtf8(" Не удалось записать «%1»: %2.")
                      .arg(QDir::toNativeSeparators(gamePath(c.file)), c.cause)});
        EXPECT_EQ(treeSnapshot(game.root()), before);
    }
}

// A write that reports success but puts other bytes on disk is caught by the check against the
// manifest before anything is replaced.
TEST_F(ModPackInstallerTest, AFileThatIsNotOnDiskAsThePackHoldsItStopsTheInstall)
{
    installIntoGame();
    const QMap<QString, QByteArray> before = treeSnapshot(game.root());
    const QString skin = kShippedModsTail + QStringLiteral("/mod_zarn/skins/Juniper/battleChat.json");
    installer.options().staging.write = [](StagedFile &file, QByteArrayView piece) {
        if (!file.path().contains(QLatin1String("/Juniper/.battleChat.json.zarn-")))
            return file.write(piece);
        QByteArray other = piece.toByteArray();
        other.fill('x');
        return file.write(other);
    };
    services.messages.clear();

    installIntoGame();

    EXPECT_EQ(services.messages,
        QStringList {texts::installCopyFailed
            + QString::fromUtf8(" Не удалось записать «%1»: записанный файл не совпадает с файлом модификации.")
                  .arg(QDir::toNativeSeparators(gamePath(skin)))});
    EXPECT_EQ(treeSnapshot(game.root()), before);
}

// The replace pass fails at each of its steps in turn: what it replaced so far is put back, the
// folders it made are gone, and the game folder is as it was.
TEST_F(ModPackInstallerTest, AFailureAtAnyStepOfTheReplacePutsBackWhatItReplaced)
{
    writeFile(configPath(), "{\n\t\"player\": \"edited\"\n}\n");
    writeFile(configPath() + QStringLiteral(".bak"), "an older backup");
    writeFile(gamePath(kShippedModsTail + QStringLiteral("/mod_zarn/skins/default/battleChat.json")), "stale");
    QFile::setPermissions(configPath(), QFile::ReadOwner | QFile::WriteOwner);
    const QFile::Permissions configMode = QFile::permissions(configPath());
    const QMap<QString, QByteArray> before = treeSnapshot(game.root());
    int steps = 0;
    installer.options().staging.beforeReplace = [&](const QString &) {
        ++steps;
        return std::error_code();
    };
    {
        // A dry count of the steps, on a copy of the folder.
        GameFolderFixture other;
        QDir(other.root()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(other.root()));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!it.value().startsWith("<dir>"))
                writeFile(other.root() + QLatin1Char('/') + it.key(), it.value().left(it.value().lastIndexOf("\n#")));
        install(other.fieldText());
        ASSERT_EQ(services.messages, QStringList {texts::installDone});
    }
    ASSERT_GT(steps, 28); // every file of the pack, and the backup
    for (int failing = 0; failing < steps; ++failing) {
        SCOPED_TRACE(failing);
        int step = 0;
        QString failedAt;
        installer.options().staging.beforeReplace = [&](const QString &target) {
            if (step++ != failing)
                return std::error_code();
            failedAt = target;
            return std::make_error_code(std::errc::io_error);
        };
        services.messages.clear();

        installIntoGame();

        EXPECT_EQ(services.messages,
            QStringList {texts::installCopyFailed
                + QString::fromUtf8(" Не удалось записать «%1»: ошибка ввода-вывода (код 5).")
                      .arg(QDir::toNativeSeparators(failedAt))});
        EXPECT_EQ(treeSnapshot(game.root()), before);
    }
    installer.options().staging.beforeReplace = nullptr;
    installIntoGame();
    EXPECT_EQ(readFile(configPath()), shippedConfig());
    EXPECT_EQ(QFile::permissions(configPath()), configMode);
    expectNoLeftovers();
}

// Leftovers of killed runs: the staging files in the folders of the pack that no running program
// holds go; a held one and the player's own hidden files stay.
TEST_F(ModPackInstallerTest, TheInstallRemovesStaleStagingFilesOnly)
{
    installIntoGame();
    const QString mods = gamePath(kShippedModsTail);
    const QString skins = mods + QStringLiteral("/mod_zarn/skins/7haze");
    writeFile(mods + QStringLiteral("/.mod_zarn.json.zarn-4k2j9x"), "stale");
    writeFile(skins + QStringLiteral("/.ENIGMAU.TTF.zarn-0"), "");
    writeFile(gamePath(QStringLiteral("res_mods/.notes.txt")), "the player's own hidden file");
    StagedFile held; // another instance's save, still running
    ASSERT_FALSE(held.create(mods + QStringLiteral("/mod_zarn.json")));

    installIntoGame();

    EXPECT_EQ(folderEntries(mods),
        (QStringList {
            held.path().section(QLatin1Char('/'), -1), QStringLiteral("mod_zarn"), QStringLiteral("mod_zarn.json")}));
    EXPECT_EQ(folderEntries(skins).filter(QStringLiteral(".zarn-")), QStringList());
    EXPECT_TRUE(QFile::exists(gamePath(QStringLiteral("res_mods/.notes.txt"))));
    held.discard();
}

// The temporary folders older versions unpacked into go once they are an hour old, and nothing
// else of the temporary folder. (The standard library cannot date a folder back on Windows.)
#ifndef Q_OS_WIN
TEST_F(ModPackInstallerTest, TheInstallRemovesHourOldTemporaryFoldersOfOlderVersions)
{
    const auto aged = [](const QString &path, int minutes) {
        std::filesystem::last_write_time(
            toFileSystemPath(path), std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutes));
    };
    const QString base = temporaryBase.path() + QLatin1Char('/');
    for (const char *name : {"zarn-install-AbC123", "zarn-install-Xyz789", "zarn-install-old", "other-AbC123"}) {
        writeFile(base + QLatin1String(name) + QStringLiteral("/res_mods.zip"), "old archive");
        aged(base + QLatin1String(name), 120);
    }
    aged(base + QStringLiteral("zarn-install-AbC123/res_mods.zip"), 120);
    writeFile(base + QStringLiteral("zarn-install-Xyz789/res_mods.zip"), "still being written"); // a run now
    aged(base + QStringLiteral("zarn-install-Xyz789"), 5);
    writeFile(base + QStringLiteral("zarn-install-QQQQQQ"), "a file of that name");
    aged(base + QStringLiteral("zarn-install-QQQQQQ"), 120);

    installIntoGame();

    EXPECT_EQ(services.messages, QStringList {texts::installDone});
    EXPECT_EQ(folderEntries(temporaryBase.path()),
        (QStringList {QStringLiteral("other-AbC123"), QStringLiteral("zarn-install-old"),
            QStringLiteral("zarn-install-QQQQQQ"), QStringLiteral("zarn-install-Xyz789")}));
}
#endif

// Another program writes the mod's files (it holds the game folder's write lock): the install
// waits for it a while, then makes nothing and says why.
TEST_F(ModPackInstallerTest, AnotherWriterOfTheGameFolderMakesTheInstallWaitThenGiveUp)
{
    const QMap<QString, QByteArray> before = treeSnapshot(game.root());
    installer.options().lockPatience = std::chrono::milliseconds(50);
    {
        const WriteLock other(game.root());
        ASSERT_TRUE(other.isTaken());
        installIntoGame();
    }
    EXPECT_EQ(services.messages,
        QStringList {QString::fromUtf8("Файлы модификации в папке «%1» сейчас записывает другая программа. "
                                       "Модификация не установлена.")
                         .arg(GameFolder::fromFieldText(game.fieldText()).windowsForm())});
    EXPECT_EQ(treeSnapshot(game.root()), before);

    services.messages.clear();
    installIntoGame();
    EXPECT_EQ(services.messages, QStringList {texts::installDone});
}

// A game folder whose res_mods is spelt another way gets the pack there, and the window reads it
// from there after the install.
TEST_F(ModPackInstallerTest, TheGameFoldersOwnSpellingOfResModsIsTheOneWrittenInto)
{
    ASSERT_TRUE(QDir(game.root()).rename(QStringLiteral("res_mods"), QStringLiteral("Res_Mods")));

    installIntoGame();

    EXPECT_EQ(services.messages, QStringList {texts::installDone});
#ifndef Q_OS_WIN
    EXPECT_EQ(folderEntries(game.root()), QStringList {QStringLiteral("Res_Mods")});
    QMap<QString, QByteArray> expected;
    const QMap<QString, QByteArray> shipped = shippedTree();
    for (auto it = shipped.cbegin(); it != shipped.cend(); ++it)
        expected.insert(QStringLiteral("Res_Mods") + it.key().mid(8), it.value());
    EXPECT_EQ(treeContent(game.root()), expected);
    EXPECT_TRUE(form.hasReadDocument());
    EXPECT_EQ(form.modFile(modfiles::kConfigTail),
        game.root() + QStringLiteral("/Res_Mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json"));
#endif
}

// Run as root in a player's game folder: what the install makes is the player's, and a replaced
// file keeps its own owner, group and mode.
#ifndef Q_OS_WIN
TEST_F(ModPackInstallerTest, AsRootWhatTheInstallMakesBelongsToTheGameFoldersOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give files away";
    constexpr uid_t player = 4321;
    constexpr gid_t group = 4322;
    writeFile(configPath(), "{\n\t\"player\": \"edited\"\n}\n");
    for (const QString &path : treeContent(game.root()).keys())
        ASSERT_EQ(::lchown(QFile::encodeName(game.root() + QLatin1Char('/') + path).constData(), player, group), 0);
    ASSERT_EQ(::chown(QFile::encodeName(game.root()).constData(), player, group), 0);
    // The configuration stays another user's, with a mode of its own.
    ASSERT_EQ(::chown(QFile::encodeName(configPath()).constData(), player + 1, group + 1), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(configPath()).constData(), 0640), 0);

    installIntoGame();

    EXPECT_EQ(services.messages, QStringList {texts::installDone});
    const QStringList entries = treeContent(game.root()).keys();
    ASSERT_GT(entries.size(), 28);
    for (const QString &path : entries) {
        struct stat status { };
        ASSERT_EQ(::lstat(QFile::encodeName(game.root() + QLatin1Char('/') + path).constData(), &status), 0);
        // The backup is new, so it is the player's, with the configuration's mode.
        const bool isConfig = path == kShippedModsTail + QStringLiteral("/mod_zarn.json");
        const bool isBackup = path == kShippedModsTail + QStringLiteral("/mod_zarn.json.bak");
        EXPECT_EQ(status.st_uid, isConfig ? player + 1 : player) << path.toStdString();
        EXPECT_EQ(status.st_gid, isConfig ? group + 1 : group) << path.toStdString();
        if (isConfig || isBackup) {
            EXPECT_EQ(status.st_mode & 07777, 0640u) << path.toStdString();
        }
    }
    expectNoLeftovers();
}
#endif

// A pack whose archive and manifest do not agree installs nothing.
TEST_F(ModPackInstallerTest, AnArchiveAndManifestThatDisagreeInstallNothing)
{
    const QByteArray config = (kShippedModsTail + QStringLiteral("/mod_zarn.json")).toUtf8();
    const std::vector<TestEntry> pack {
        {"res_mods/", TestEntry::Kind::Folder, {}, {}},
        {config, TestEntry::Kind::File, shippedConfig(), {}},
        {"res_mods/readme.txt", TestEntry::Kind::File, "read me", {}},
    };
    const QByteArray manifest = manifestOf(pack);
    QByteArray otherSize = manifest;
    otherSize.replace(" 7 res_mods/readme.txt", " 8 res_mods/readme.txt");
    const QByteArray otherContent
        = manifestOf({pack[0], pack[1], {"res_mods/readme.txt", TestEntry::Kind::File, "READ ME", {}}});
    const QString brokenArchive = QString::fromUtf8(" Архив модификации в программе повреждён.");
    const QString differs
        = QString::fromUtf8(" Не удалось записать «%1»: записанный файл не совпадает с файлом модификации.")
              .arg(QDir::toNativeSeparators(gamePath(QStringLiteral("res_mods/readme.txt"))));
    const std::vector<std::tuple<const char *, ModPack, QString>> cases {
        {"a file the manifest lacks", {buildTarArchive(pack), manifestOf({pack[0], pack[1]})}, brokenArchive},
        {"a file the archive lacks", {buildTarArchive({pack[0], pack[1]}), manifest}, brokenArchive},
        {"a file of another size", {buildTarArchive(pack), otherSize}, differs},
        {"a file of other content", {buildTarArchive(pack), otherContent}, differs},
        {"a manifest that is no manifest", {buildTarArchive(pack), "res_mods/readme.txt\n"}, brokenArchive},
    };
    for (const auto &[what, modPack, message] : cases) {
        SCOPED_TRACE(what);
        QDir(game.root()).removeRecursively();
        QDir().mkpath(game.root() + QStringLiteral("/res_mods"));
        installer.setPack(modPack);
        services.messages.clear();

        installIntoGame();

        EXPECT_EQ(services.messages, QStringList {texts::installCopyFailed + message});
        EXPECT_EQ(folderEntries(game.root()), QStringList {QStringLiteral("res_mods")});
        EXPECT_EQ(folderEntries(game.root() + QStringLiteral("/res_mods")), QStringList());
    }
}

TEST_F(ModPackInstallerTest, AnArchiveWithHostileEntriesInstallsNothing)
{
    QTemporaryDir outside;
    const std::vector<TestEntry> entries {
        {"res_mods/ok.txt", TestEntry::Kind::File, "fine", {}},
        {"../../escaped.txt", TestEntry::Kind::File, "escaped", {}},
        {outside.filePath(QStringLiteral("absolute.txt")).toUtf8(), TestEntry::Kind::File, "absolute", {}},
    };
    installer.setPack({buildTarArchive(entries), manifestOf(entries)});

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

// zarn-config install, end to end: the built program installs, reads, saves and installs again.
#include "InstallTestSupport.h"
#include "TestSupport.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"
#include "document/StagedFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

namespace zarn::test {
namespace {

class ConfigCommandInstallTest : public ::testing::Test {
protected:
    ProgramRun zarnConfig(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path()); // where leftovers would show
        return runZarnConfig(QStringList {QStringLiteral("--game-dir"), game.fieldText()} + arguments, environment);
    }

    QTemporaryDir temporaryBase;
    GameFolderFixture game;
};

TEST_F(ConfigCommandInstallTest, InstallReadSaveAndInstallAgain)
{
    const QString done = QString::fromUtf8("Модификация установлена.\n");
    ProgramRun run = zarnConfig({QStringLiteral("install")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, done);
    EXPECT_EQ(treeContent(game.root()), shippedTree());

    run = zarnConfig({QStringLiteral("controls"), QStringLiteral("show")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nbattleChat\tenabled\tchecked\n"))) << run.out.toStdString();

    run = zarnConfig({QStringLiteral("set"), QStringLiteral("battleChat=false")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray saved = game.config();
    EXPECT_NE(saved, shippedConfig());
    writeFile(game.root() + QStringLiteral("/res_mods/player.txt"), "mine");

    run = zarnConfig({QStringLiteral("install")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, done);
    EXPECT_EQ(run.err, QString());
    QMap<QString, QByteArray> expected = shippedTree();
    expected.insert(QStringLiteral("res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json.bak"), saved);
    expected.insert(QStringLiteral("res_mods/player.txt"), "mine");
    // The save also rewrites the skin loader; the install brings the shipped one back. The save kept
    // the file as the install had left it.
    EXPECT_EQ(withoutSaveCopies(treeContent(game.root())), expected);
    EXPECT_EQ(readFile(game.configPath() + QStringLiteral(".original.bak")), shippedConfig());
    EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());
}

#ifdef ZARN_BROKEN_UNPACKER_DIR
// The unpacker is loaded at the install, not at start: a system whose libarchive cannot be loaded
// (here one without its functions, found first) gets a failed install that changes nothing, and
// every command that reads no archive works as before.
TEST_F(ConfigCommandInstallTest, AnUnpackerThatCannotBeLoadedInstallsNothing)
{
    game.writeConfig(shippedConfig());
    game.writeSkinLoader(shippedSkinLoader());
    const QMap<QString, QByteArray> before = treeContent(game.root());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path());
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(ZARN_BROKEN_UNPACKER_DIR));
    const auto run = [&](const QStringList &arguments) {
        return runZarnConfig(QStringList {QStringLiteral("--game-dir"), game.fieldText()} + arguments, environment);
    };

    ProgramRun install = run({QStringLiteral("install")});
    EXPECT_EQ(install.status, 1) << install.err.toStdString();
    EXPECT_TRUE(install.err.contains(QStringLiteral("libarchive"))) << install.err.toStdString();
    EXPECT_FALSE(install.out.contains(QString::fromUtf8("Модификация установлена."))) << install.out.toStdString();
    EXPECT_EQ(treeContent(game.root()), before);
    EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());

    ProgramRun set = run({QStringLiteral("set"), QStringLiteral("battleChat=false")});
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_NE(game.config(), shippedConfig());
}
#endif

// A relative folder is the working folder's for every command: install puts the pack where show
// and set then read and write.
TEST_F(ConfigCommandInstallTest, InstallAndShowAgreeOnARelativeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path());
    const QFileInfo root(game.root());
    const QString working = root.absolutePath();
    for (const QString &relative : {root.fileName() + QLatin1Char('/'), QStringLiteral("./") + root.fileName()}) {
        SCOPED_TRACE(relative.toStdString());
        auto zarnConfigHere = [&](const QStringList &arguments) {
            return runZarnConfig(
                QStringList {QStringLiteral("--game-dir"), relative} + arguments, environment, working);
        };
        ProgramRun run = zarnConfigHere({QStringLiteral("install")});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8("Модификация установлена.\n"));
        EXPECT_EQ(game.config(), shippedConfig());

        run = zarnConfigHere({QStringLiteral("set"), QStringLiteral("battleChat=false")});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_NE(game.config(), shippedConfig());
        run = zarnConfigHere({QStringLiteral("show"), QStringLiteral("battleChat")});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QStringLiteral("battleChat\teditable\tfalse\n"));
    }
    // A relative folder that is not there is named as the folder it stands for.
    const ProgramRun run = runZarnConfig(
        {QStringLiteral("--game-dir"), QStringLiteral("missing/"), QStringLiteral("install")}, environment, working);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        QString::fromUtf8("Папка не найдена: «%1». Модификация не установлена.\n")
            .arg(GameFolder::fromFieldText(QDir(working).canonicalPath() + QStringLiteral("/missing")).windowsForm()));
}

// The temporary folder the environment names is one of the file system too, never a resource.
TEST_F(ConfigCommandInstallTest, ATemporaryFolderBeginningWithAColonIsNoResource)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows asks the system for its temporary folder, which checks what TEMP names";
#endif
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    // What an older version left in the folder that ":/modpack" names below the working folder: the
    // install looks there, not in the program's resources, and removes it.
    const QString leftover = working.path() + QStringLiteral("/:/modpack/zarn-install-AbC123");
    writeFile(leftover + QStringLiteral("/res_mods.zip"), "old archive");
    for (const QString &path : {leftover + QStringLiteral("/res_mods.zip"), leftover})
        std::filesystem::last_write_time(std::filesystem::path(QFile::encodeName(path).toStdString()),
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral(":/modpack"));
    const ProgramRun run = runZarnConfig(
        {QStringLiteral("--game-dir"), game.fieldText(), QStringLiteral("install")}, environment, working.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo(working.path() + QStringLiteral("/:/modpack")).isDir());
    EXPECT_EQ(treeContent(game.root()), shippedTree());
}

// Nobody can answer the question before an install into a folder without the game: it is printed,
// and nothing is made there.
TEST_F(ConfigCommandInstallTest, InstallIntoAFolderWithoutTheGameMakesNothing)
{
    QTemporaryDir desktop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path());
    const ProgramRun run
        = runZarnConfig({QStringLiteral("--game-dir"), desktop.path(), QStringLiteral("install")}, environment);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err,
        QString::fromUtf8("В папке «%1» нет папки res_mods: похоже, это не папка с игрой.\nВсё равно установить "
                          "модификацию в неё?\n")
            .arg(GameFolder::fromFieldText(desktop.path()).windowsForm()));
    EXPECT_EQ(folderEntries(desktop.path()), QStringList());
    EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());
}

// A script that means it answers the question with --yes: the pack goes in as into a game folder.
TEST_F(ConfigCommandInstallTest, YesInstallsIntoAFolderWithoutTheGame)
{
    QTemporaryDir unpacked;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path());
    const ProgramRun run = runZarnConfig(
        {QStringLiteral("--game-dir"), unpacked.path(), QStringLiteral("install"), QStringLiteral("--yes")},
        environment);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("Модификация установлена.\n"));
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(treeContent(unpacked.path()), shippedTree());
    EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());
}

TEST_F(ConfigCommandInstallTest, KeepSettingsCarriesTheSkinAlone)
{
    ASSERT_EQ(zarnConfig({QStringLiteral("install")}).status, 0);
    ProgramRun run
        = zarnConfig({QStringLiteral("controls"), QStringLiteral("set"), QStringLiteral("skinLoader=Juniper")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString skinLoaderPath
        = game.root() + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn/skins/skinLoader.json");
    const QByteArray players = readFile(skinLoaderPath);
    // Makes sure the loader really points to the new skin, or the comparisons after the second
    // install would prove nothing.
    ASSERT_TRUE(players.contains("mod_zarn/skins/Juniper/"));

    run = zarnConfig({QStringLiteral("install"), QStringLiteral("--keep-settings")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("Модификация установлена.\nПеренесено настроек: 1.\n"));
    EXPECT_EQ(readFile(skinLoaderPath), players);
    // The carried file and its backup are expected to be equal, as the skin was the only thing
    // changed in it.
    EXPECT_EQ(readFile(skinLoaderPath + QStringLiteral(".bak")), players);
    // Nothing was changed in mod_zarn.json itself, which fits the count of one carried setting.
    EXPECT_EQ(game.config(), shippedConfig());
    run = zarnConfig({QStringLiteral("controls"), QStringLiteral("show")});
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nskinLoader\tenabled\tJuniper\t"))) << run.out.toStdString();
}

TEST_F(ConfigCommandInstallTest, DefaultsListsThenRestoresThePacksValues)
{
    ASSERT_EQ(zarnConfig({QStringLiteral("install")}).status, 0);
    ProgramRun run = zarnConfig({QStringLiteral("set"), QStringLiteral("battleChat=false"),
        QStringLiteral("arcadeDistance=[2,350]"), QStringLiteral("skin=Juniper")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray changed = game.config();

    run = zarnConfig({QStringLiteral("defaults"), QStringLiteral("--dry-run")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        (QStringList {QString::fromUtf8("battleChat: false → true"),
            QString::fromUtf8("arcadeDistance: [2,350] → [2,100]"),
            QString::fromUtf8("skin: \"Juniper\" → \"default\"")}));
    EXPECT_EQ(game.config(), changed);

    run = zarnConfig({QStringLiteral("defaults")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(QString::fromUtf8("Данные перезаписаны.\n"))) << run.out.toStdString();
    EXPECT_EQ(withoutSaveCopies(treeContent(game.root())), shippedTree());
}

TEST_F(ConfigCommandInstallTest, RestoreSettingsTakesTheBackupsValues)
{
    ASSERT_EQ(zarnConfig({QStringLiteral("install")}).status, 0);
    ProgramRun run = zarnConfig({QStringLiteral("restore-settings")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8("нет резервных копий mod_zarn.json.bak"))) << run.err.toStdString();

    ASSERT_EQ(zarnConfig({QStringLiteral("set"), QStringLiteral("hourOffset=2")}).status, 0);
    const QByteArray players = game.config();
    ASSERT_EQ(zarnConfig({QStringLiteral("install")}).status, 0); // answers no to the carry-over
    ASSERT_EQ(game.config(), shippedConfig());

    run = zarnConfig({QStringLiteral("restore-settings"), QStringLiteral("--dry-run")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("hourOffset: 4 → 2\n"));
    EXPECT_EQ(game.config(), shippedConfig());
    run = zarnConfig({QStringLiteral("restore-settings")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(game.config(), players);
    EXPECT_EQ(readFile(game.configPath() + QStringLiteral(".bak")), players);
}

// Installs killed at random moments, then one that runs to its end: no staging file is left
// anywhere in the game folder, no temporary folder of the program, and the pack is whole. Not
// under Wine, where each start of the program takes about a second.
#ifndef Q_OS_WIN
TEST_F(ConfigCommandInstallTest, KilledInstallsLeaveNoLitterAndTheNextOneCompletes)
{
    const QByteArray players = "{\n\t\"player\": \"edited\"\n}\n";
    // The shortest of a few whole runs, so that most kills land before the end.
    qint64 oneRun = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(zarnConfig({QStringLiteral("install")}).status, 0);
        oneRun = std::min(oneRun, std::max<qint64>(timer.elapsed(), 10));
    }

    const QByteArray packConfig = game.config();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path());
    QRandomGenerator random(20270103);
    int killedMidway = 0;
    int litterSeen = 0; // rounds killed while their staging files were in the game folder
    for (int round = 0; round < 100; ++round) {
        // The player's own settings, so that the install has a backup to make as well.
        writeFile(game.configPath(), players);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(programDir() + QStringLiteral("/zarn-config"),
            {QStringLiteral("--game-dir"), game.fieldText(), QStringLiteral("install")});
        ASSERT_TRUE(process.waitForStarted(30000));
        // Waits a random part of one run, mostly past the program's start, or less when the run
        // ends first.
        if (!process.waitForFinished(int(oneRun / 4 + random.bounded(oneRun))))
            ++killedMidway;
        process.kill();
        process.waitForFinished(30000);
        // The player's settings are never missing nor torn, wherever the kill came.
        const QByteArray config = game.config();
        EXPECT_TRUE(config == players || config == packConfig)
            << "round " << round << ": " << config.left(80).toStdString();
        const QStringList paths = treeContent(game.root()).keys();
        litterSeen += std::any_of(paths.begin(), paths.end(),
            [](const QString &path) { return isStagingName(path.section(QLatin1Char('/'), -1)); });
    }
    EXPECT_GT(killedMidway, 30);
    RecordProperty("killedMidway", killedMidway);
    RecordProperty("litterSeen", litterSeen);

    const ProgramRun run = zarnConfig({QStringLiteral("install")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QMap<QString, QByteArray> installed = treeContent(game.root());
    for (const QString &path : installed.keys()) {
        EXPECT_FALSE(isStagingName(path.section(QLatin1Char('/'), -1))) << path.toStdString();
        if (path.endsWith(QLatin1String(".bak")))
            installed.remove(path);
    }
    EXPECT_EQ(installed, shippedTree());
    EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());
}
#endif

// A game folder on a read-only mount, which binds the superuser too: a private mount namespace
// holds a read-only bind mount of the folder. Skipped where no such namespace can be made.
#ifndef Q_OS_WIN
TEST_F(ConfigCommandInstallTest, InstallIntoAReadOnlyGameFolderReportsTheFailedCopy)
{
    QTemporaryDir results;
    ASSERT_TRUE(results.isValid());
    const QString script = QStringLiteral("set -u\n"
                                          "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 77\n"
                                          "touch \"$1/probe\" 2> /dev/null && exit 78\n"
                                          "\"$2\" --game-dir \"$1\\\\\" install > \"$3/out\" 2> \"$3/err\"\n"
                                          "echo $? > \"$3/status\"\n");
    QProcess unshare;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path());
    unshare.setProcessEnvironment(environment);
    unshare.start(QStringLiteral("unshare"),
        QStringList {QStringLiteral("-rm"), QStringLiteral("bash"), QStringLiteral("-c"), script,
            QStringLiteral("zarn-read-only"), game.root(), programDir() + QStringLiteral("/zarn-config"),
            results.path()});
    ASSERT_TRUE(unshare.waitForFinished(60000));
    if (unshare.exitStatus() != QProcess::NormalExit || unshare.exitCode() == 77 || unshare.exitCode() == 127)
        GTEST_SKIP() << "cannot make a read-only mount here: " << unshare.readAllStandardError().toStdString();
    ASSERT_EQ(unshare.exitCode(), 0) << "the mount was writable: " << unshare.readAllStandardError().toStdString();

    EXPECT_EQ(readFile(results.path() + QStringLiteral("/status")).trimmed(), "1");
    EXPECT_EQ(readFile(results.path() + QStringLiteral("/out")), QByteArray());
    EXPECT_EQ(QString::fromUtf8(readFile(results.path() + QStringLiteral("/err"))),
        QString::fromUtf8("Ошибка при копировании папки. Не удалось записать «%1/res_mods/0.9.15.0.1»: файл или "
                          "диск защищён от записи.\n")
            .arg(game.root()));
    // The game's own res_mods, as it was.
    EXPECT_EQ(folderEntries(game.root()), QStringList {QStringLiteral("res_mods")});
    EXPECT_EQ(folderEntries(game.root() + QStringLiteral("/res_mods")), QStringList());
    EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());
}
#endif

} // namespace
} // namespace zarn::test

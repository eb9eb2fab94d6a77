// zarn-config's saves where something else is at work: a second writer, another user's file, odd
// files where the documents or a profile should be, a read-only skins folder.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarn::test {
namespace {

#ifndef Q_OS_WIN

// A file's identity and time: equal when nothing wrote it.
struct Touch {
    ino_t inode = 0;
    qint64 modifiedNs = 0;
    friend bool operator==(const Touch &, const Touch &) = default;
};

Touch touchOf(const QString &path)
{
    struct stat status { };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return {status.st_ino, status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
}

struct stat statusOf(const QString &path)
{
    struct stat status { };
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

const char *const kNotRegular = "это не обычный файл, а канал, устройство или сокет";

class ConfigSave : public ::testing::Test {
protected:
    void SetUp() override { folder.installShippedFiles(); }

    QStringList at(const QStringList &arguments) const
    {
        return QStringList {QStringLiteral("--game-dir"), folder.fieldText()} + arguments;
    }
    ProgramRun run(const QStringList &arguments) { return runZarnConfig(at(arguments)); }

    bool battleChatOff() const { return folder.config().contains("\t\t\"enable\": false,\r\n\t\t\"cleaner\""); }
    bool arcadeDistanceSet() const { return folder.config().contains("\"arcadeDistance\": [2,200]"); }

    GameFolderFixture folder;
};

// One zarn-config started, not yet waited for.
class Started {
public:
    Started(const QStringList &arguments, int pauseBeforeRenameMs)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (pauseBeforeRenameMs > 0)
            environment.insert(
                QStringLiteral("ZARN_TEST_PAUSE_BEFORE_RENAME_MS"), QString::number(pauseBeforeRenameMs));
        process_.setProcessEnvironment(environment);
        process_.start(programDir() + QStringLiteral("/zarn-config"), arguments);
    }
    // The exit status, -1 when it did not finish within a minute or crashed.
    int wait()
    {
        if (!process_.waitForFinished(60000) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        err_ = QString::fromUtf8(process_.readAllStandardError());
        return process_.exitCode();
    }
    const QString &err() const { return err_; }

private:
    QProcess process_;
    QString err_;
};

// Two saves of different settings on one file, started together, one of them held between its
// check and its rename: never do both say they saved while one change is gone. The one that comes
// second either waits and then sees the first one's change (and refuses, as zarn-config answers
// the question no), or finds the lock busy past its patience.
TEST_F(ConfigSave, TwoWritersNeverBothSucceedWithAChangeLost)
{
    const QByteArray original = folder.config();
    const QString changedOnDisk = QString::fromUtf8("изменён другой программой после чтения");
    const QString busy = QString::fromUtf8("Другая программа сейчас сохраняет файлы модификации");
    int bothSaved = 0;
    int oneRefused = 0;
    for (int round = 0; round < 100; ++round) {
        folder.writeConfig(original);
        const bool firstPauses = round % 2 == 0;
        Started chat(at({QStringLiteral("set"), QStringLiteral("battleChat=false")}), firstPauses ? 150 : 0);
        Started distance(at({QStringLiteral("set"), QStringLiteral("arcadeDistance=[2,200]")}), firstPauses ? 0 : 150);
        const int chatStatus = chat.wait();
        const int distanceStatus = distance.wait();
        ASSERT_TRUE(chatStatus == 0 || chatStatus == 1) << "round " << round << ": " << chat.err().toStdString();
        ASSERT_TRUE(distanceStatus == 0 || distanceStatus == 1)
            << "round " << round << ": " << distance.err().toStdString();
        // Whoever said it saved has its change on disk.
        if (chatStatus == 0) {
            ASSERT_TRUE(battleChatOff()) << "round " << round << ": battleChat=false was lost";
        }
        if (distanceStatus == 0) {
            ASSERT_TRUE(arcadeDistanceSet()) << "round " << round << ": arcadeDistance=[2,200] was lost";
        }
        for (const Started *refused : {&chat, &distance}) {
            if ((refused == &chat ? chatStatus : distanceStatus) == 1) {
                ++oneRefused;
                EXPECT_TRUE(refused->err().contains(changedOnDisk) || refused->err().contains(busy))
                    << refused->err().toStdString();
            }
        }
        bothSaved += chatStatus == 0 && distanceStatus == 0;
    }
    std::cout << "two writers, 100 rounds: both saved " << bothSaved << ", one refused " << oneRefused << '\n';
}

// Run as root (as CI is) on a player's files: they stay the player's, with their group and mode.
TEST_F(ConfigSave, RootKeepsTheOwnerGroupAndModeOfBothFiles)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make files of another user";
    for (const QString &path : {folder.configPath(), folder.skinLoaderPath()}) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4242, 4243), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    }
    const QByteArray skinLoader = folder.skinLoader();
    const ProgramRun r
        = run({QStringLiteral("set"), QStringLiteral("battleChat=false"), QStringLiteral("skin=Halcyon")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(battleChatOff());
    EXPECT_NE(folder.skinLoader(), skinLoader);
    for (const QString &path : {folder.configPath(), folder.skinLoaderPath()}) {
        const struct stat status = statusOf(path);
        EXPECT_EQ(status.st_uid, 4242u) << path.toStdString();
        EXPECT_EQ(status.st_gid, 4243u) << path.toStdString();
        EXPECT_EQ(status.st_mode & 07777, 0640u) << path.toStdString();
    }
}

// A user who may write the folder but cannot give the file back to its owner: saved, and told.
TEST_F(ConfigSave, AUserWhoCannotKeepTheOwnerSavesAndIsTold)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    // Everything on the way open to that user; the file stays root's.
    for (QString path = folder.modsDir(); path.startsWith(folder.root()); path = QFileInfo(path).path())
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.configPath()).constData(), 0666), 0);
    QProcess process;
    process.setChildProcessModifier([] {
        if (::setgid(4243) != 0 || ::setuid(4242) != 0)
            ::_exit(99);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.root());
    process.setProcessEnvironment(environment);
    // The program is run from the game's own tree, which that user can reach: the build folder may
    // lie in a folder only root may enter (a clone in a mktemp folder).
    const QString program = folder.root() + QStringLiteral("/zarn-config");
    ASSERT_TRUE(QFile::copy(programDir() + QStringLiteral("/zarn-config"), program));
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);
    process.start(program, at({QStringLiteral("set"), QStringLiteral("battleChat=false")}));
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    ASSERT_EQ(process.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(out,
        QString::fromUtf8("Данные перезаписаны.\nВладелец файла «%1» сменился: у программы нет прав сохранить прежнего "
                          "владельца.\n")
            .arg(QDir::toNativeSeparators(folder.configPath())));
    EXPECT_TRUE(battleChatOff());
    EXPECT_EQ(statusOf(folder.configPath()).st_uid, 4242u);
}

enum class Odd { fifo, linkToDevZero };
struct OddDocument {
    Odd odd;
    bool skinLoader; // else mod_zarn.json
};

class ConfigSaveOddDocument : public ConfigSave, public ::testing::WithParamInterface<OddDocument> { };

// The read refuses at once with a message that names the file; nothing hangs on a FIFO without a
// writer, nothing reads /dev/zero into memory.
TEST_P(ConfigSaveOddDocument, ShowRefusesItWithAMessage)
{
    const QString path = GetParam().skinLoader ? folder.skinLoaderPath() : folder.configPath();
    ASSERT_TRUE(QFile::remove(path));
    if (GetParam().odd == Odd::fifo)
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    const ProgramRun r = run({QStringLiteral("show")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Не удалось прочитать «%1»: %2.")
                                   .arg(QDir::toNativeSeparators(path), QString::fromUtf8(kNotRegular))))
        << r.err.toStdString();
    // Nothing of /dev/zero was read: the program stayed at its usual size (the sanitizers' included).
    rusage usage {};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 200 * 1024) << "kilobytes";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConfigSaveOddDocument,
    ::testing::Values(OddDocument {Odd::fifo, false}, OddDocument {Odd::fifo, true},
        OddDocument {Odd::linkToDevZero, false}, OddDocument {Odd::linkToDevZero, true}));

TEST_F(ConfigSave, ExportOverAFifoIsRefusedAndTheFifoStays)
{
    QTemporaryDir out;
    const QString fifo = out.filePath(QStringLiteral("profile.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const ProgramRun r = run({QStringLiteral("export"), fifo});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Не удалось записать «%1»: %2.")
                                   .arg(QDir::toNativeSeparators(fifo), QString::fromUtf8(kNotRegular))))
        << r.err.toStdString();
    EXPECT_TRUE(S_ISFIFO(statusOf(fifo).st_mode));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("profile.json")});
}

TEST_F(ConfigSave, ImportOfAFifoIsRefusedAtOnce)
{
    QTemporaryDir in;
    const QString fifo = in.filePath(QStringLiteral("profile.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QByteArray config = folder.config();
    const ProgramRun r = run({QStringLiteral("import"), fifo});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Не удалось прочитать «%1»: %2")
                                   .arg(QDir::toNativeSeparators(fifo), QString::fromUtf8(kNotRegular))))
        << r.err.toStdString();
    EXPECT_EQ(folder.config(), config);
}

// A save of a switch does not touch skinLoader.json, so a skins folder the program may not write
// does not fail it.
TEST_F(ConfigSave, ASwitchSaveWithAReadOnlySkinsFolderLeavesSkinLoaderUntouched)
{
    const Touch before = touchOf(folder.skinLoaderPath());
    ASSERT_EQ(::chmod(QFile::encodeName(folder.skinsDir()).constData(), 0555), 0);
    const ProgramRun r = run({QStringLiteral("set"), QStringLiteral("battleChat=false")});
    ::chmod(QFile::encodeName(folder.skinsDir()).constData(), 0755);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(battleChatOff());
    EXPECT_EQ(touchOf(folder.skinLoaderPath()), before);
}

#endif

} // namespace
} // namespace zarn::test

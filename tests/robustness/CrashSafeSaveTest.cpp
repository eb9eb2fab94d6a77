// A save that is cut short, by a kill or by a full disk, leaves each of the two files whole: the old
// bytes or the new bytes, never a mixture, a truncation or nothing.
#include "TestSupport.h"

#include "document/StagedFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarn::test {
namespace {

const QByteArray kSkinLoader
    = "{\r\n"
      " ${\"mod_zarn/skins/default/battleChat.json\"}, // Информер результатов о звершенном бое в чат | Battle Chat - "
      "Result Informer\r\n"
      " ${\"mod_zarn/skins/default/sessionStatistic.json\"}, // Сессионная статистика | Session Statistic\r\n"
      " ${\"mod_zarn/skins/default/systemMessages.json\"} //Обработка сообщений в системном канале | System Channel "
      "Messages\r\n"
      "}\r\n";

constexpr int kKillPoints = 300;

// A child process started with fork and exec, so that the time to the kill is ours to choose.
class Child {
public:
    struct Limits {
        rlim_t fileSize = RLIM_INFINITY;
        bool ignoreFileSizeSignal = false;
    };

    Child(const QString &program, const QStringList &arguments, const Limits &limits)
    {
        // Everything the child needs is prepared before fork: after it only exec-safe calls run.
        std::vector<QByteArray> storage {program.toLocal8Bit()};
        for (const QString &a : arguments)
            storage.push_back(a.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &s : storage)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            if (limits.ignoreFileSizeSignal)
                ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit {limits.fileSize, limits.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }

    void kill() const { ::kill(pid_, SIGKILL); }
    // The wait status.
    int wait() const
    {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return status;
    }

private:
    pid_t pid_ = -1;
};

void sleepMicroseconds(long microseconds)
{
    const timespec delay {microseconds / 1000000, (microseconds % 1000000) * 1000};
    ::nanosleep(&delay, nullptr);
}

class CrashSafeSave : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The shipped configuration padded with comment lines, so that a big file takes a while to save.
        QByteArray config = shippedConfig();
        for (int i = 0; i < GetParam(); ++i)
            config += "\t// padding line " + QByteArray::number(i) + " of a long comment block\r\n";
        oldConfig = config;
        oldSkins = kSkinLoader;
        folder.addSkinFolder(QStringLiteral("default"));
        folder.addSkinFolder(QStringLiteral("Saffron"));
        restore();
        arguments = QStringList {QStringLiteral("--game-dir"), folder.fieldText(), QStringLiteral("controls"),
                        QStringLiteral("set")}
            + changes();
        ASSERT_GT(arguments.size(), 4) << "no enabled control to change";

        // Complete runs give the new bytes and the time a run takes (the median of five).
        std::vector<qint64> times;
        for (int i = 0; i < 5; ++i) {
            restore();
            QElapsedTimer timer;
            timer.start();
            const int status = Child(program(), arguments, {}).wait();
            times.push_back(timer.nsecsElapsed() / 1000);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        std::sort(times.begin(), times.end());
        runMicroseconds = times[2];
        newConfig = folder.config();
        newSkins = folder.skinLoader();
        ASSERT_NE(newConfig, oldConfig);
    }

    static QString program() { return programDir() + QStringLiteral("/zarn-config"); }

    void restore() const
    {
        folder.writeConfig(oldConfig);
        folder.writeSkinLoader(oldSkins);
    }
    // As before any save: without the copies earlier saves kept.
    void restoreWithoutBackups() const
    {
        restore();
        for (const QString &dir : {folder.modsDir(), folder.skinsDir()})
            for (const QString &name : QDir(dir).entryList({QStringLiteral("*.bak")}, QDir::Files | QDir::Hidden))
                QFile::remove(dir + QLatin1Char('/') + name);
    }

    // Flips the first enabled check box and picks a skin other than the selected one, as read by
    // "controls show", so that the save changes both files.
    QStringList changes() const
    {
        QProcess show;
        show.start(program(),
            {QStringLiteral("--game-dir"), folder.fieldText(), QStringLiteral("controls"), QStringLiteral("show")});
        show.waitForFinished(60000);
        QStringList result;
        bool switchChosen = false;
        for (const QString &line : QString::fromUtf8(show.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() < 3 || fields[1] != QLatin1String("enabled"))
                continue;
            if (!switchChosen && (fields[2] == QLatin1String("checked") || fields[2] == QLatin1String("unchecked"))) {
                const bool checked = fields[2] == QLatin1String("checked");
                result << fields[0] + (checked ? QStringLiteral("=false") : QStringLiteral("=true"));
                switchChosen = true;
            }
            if (fields[0] == QLatin1String("skinLoader") && fields.size() > 3) {
                for (const QString &skin : fields[3].split(QLatin1Char('|')))
                    if (!skin.isEmpty() && skin != fields[2]) {
                        result << QStringLiteral("skinLoader=") + skin;
                        break;
                    }
            }
        }
        return result;
    }

    // Save leftovers: the files a save writes beside the two it replaces before they take their
    // place. Staging files are hidden, so hidden files count; the backups the save keeps on purpose
    // (".bak", never a staging name) do not.
    QStringList leftovers() const
    {
        QStringList found;
        for (const QString &dir : {folder.modsDir(), folder.skinsDir()})
            for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
                if (name != QLatin1String("mod_zarn.json") && name != QLatin1String("skinLoader.json")
                    && (isStagingName(name) || !name.endsWith(QLatin1String(".bak"))))
                    found << dir + QLatin1Char('/') + name;
        return found;
    }

    void removeLeftovers() const
    {
        for (const QString &path : leftovers())
            QFile::remove(path);
    }

    GameFolderFixture folder;
    QByteArray oldConfig, oldSkins, newConfig, newSkins;
    QStringList arguments;
    qint64 runMicroseconds = 0;
};

TEST_P(CrashSafeSave, AKillAtAnyMomentLeavesOldOrNewFiles)
{
    int configOld = 0, configNew = 0, skinsOld = 0, skinsNew = 0, betweenFiles = 0, finished = 0, withLeftovers = 0;
    QSet<QString> left;
    for (int point = 0; point < kKillPoints; ++point) {
        restore();
        // From at once to twice the usual run time, so that timing noise still leaves kills in the save.
        const long delay = static_cast<long>(runMicroseconds * 2 * point / kKillPoints);
        const Child child(program(), arguments, {});
        sleepMicroseconds(delay);
        child.kill();
        const int status = child.wait();
        if (WIFEXITED(status)) {
            ++finished;
            EXPECT_EQ(WEXITSTATUS(status), 0) << "kill point " << point;
        }

        const QByteArray config = folder.config();
        const QByteArray skins = folder.skinLoader();
        ASSERT_TRUE(config == oldConfig || config == newConfig)
            << "kill point " << point << " after " << delay << " us: mod_zarn.json is neither old nor new ("
            << config.size() << " bytes)";
        ASSERT_TRUE(skins == oldSkins || skins == newSkins)
            << "kill point " << point << " after " << delay << " us: skinLoader.json is neither old nor new";
        (config == oldConfig ? configOld : configNew)++;
        (skins == oldSkins ? skinsOld : skinsNew)++;
        if (config == newConfig && skins == oldSkins && newSkins != oldSkins)
            ++betweenFiles;
        // What the kills leave stays, for the clean save below to find.
        bool leftSomething = false;
        for (const QString &path : leftovers())
            if (!left.contains(path)) {
                left.insert(path);
                leftSomething = true;
            }
        if (leftSomething && withLeftovers++ == 0)
            std::printf("left after kill point %d: %s\n", point, qPrintable(leftovers().join(QLatin1Char(' '))));
    }
    std::printf("run %lld us; %d kill points: mod_zarn.json old %d / new %d, skinLoader.json old %d / new %d; "
                "%d kills between the two files; %d runs finished; %d kills left a temporary file\n",
        static_cast<long long>(runMicroseconds), kKillPoints, configOld, configNew, skinsOld, skinsNew, betweenFiles,
        finished, withLeftovers);

    // The next save removes what killed ones left: nothing else would, and each is a copy of the
    // player's settings that stays in the folder for ever.
    restore();
    const int status = Child(program(), arguments, {}).wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(leftovers(), QStringList()) << "left by " << withLeftovers << " kills and kept by a clean save";
    removeLeftovers();
}

// The file size limit stands in for a full disk: the write of the new file fails part-way.
TEST_P(CrashSafeSave, AWriteThatFailsKeepsTheOldFilesAndSaysSo)
{
    restore();
    const rlim_t limit = static_cast<rlim_t>(oldConfig.size() / 2);
    const int status = Child(program(), arguments, {limit, true}).wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(folder.config(), oldConfig);
    EXPECT_EQ(folder.skinLoader(), oldSkins);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
}

TEST_P(CrashSafeSave, ASignalFromTheFileSizeLimitKeepsTheOldFiles)
{
    restore();
    const int status = Child(program(), arguments, {static_cast<rlim_t>(oldConfig.size() / 2), false}).wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(folder.config(), oldConfig);
    EXPECT_EQ(folder.skinLoader(), oldSkins);
    removeLeftovers();
}

// A real full file system: a small tmpfs in a private mount namespace. Skipped where unprivileged
// user namespaces are not allowed.
TEST_P(CrashSafeSave, AFullFileSystemKeepsTheOldFilesAndSaysSo)
{
    restoreWithoutBackups();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString mountPoint = work.path() + QStringLiteral("/disk");
    const QString results = work.path() + QStringLiteral("/results");
    QDir().mkpath(mountPoint);
    QDir().mkpath(results);
    // The game folder fits; then a filler takes every free block.
    const qint64 sizeKiB = (oldConfig.size() + oldSkins.size()) / 1024 + 64;
    const QString script = QStringLiteral(
        "set -u\n"
        "mount -t tmpfs -o size=%1k zarn-full \"$1\" || exit 77\n"
        "cp -a \"$2\"/. \"$1\"/ || exit 78\n"
        "cat /dev/zero > \"$1/filler\" 2> /dev/null\n"
        "\"$3\" --game-dir \"$1\\\\\" controls set \"${@:5}\" > \"$4/out\" 2> \"$4/err\"\n"
        "echo $? > \"$4/status\"\n"
        "cp \"$1\"/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json \"$4/config\"\n"
        "cp \"$1\"/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn/skins/skinLoader.json \"$4/skins\"\n"
        "find \"$1\" -type f > \"$4/files\"\n")
                               .arg(sizeKiB);
    QProcess unshare;
    unshare.start(QStringLiteral("unshare"),
        QStringList {QStringLiteral("-rm"), QStringLiteral("bash"), QStringLiteral("-c"), script,
            QStringLiteral("zarn-full"), mountPoint, folder.root(), program(), results}
            + arguments.mid(4));
    ASSERT_TRUE(unshare.waitForFinished(60000));
    if (unshare.exitStatus() != QProcess::NormalExit || unshare.exitCode() == 77 || unshare.exitCode() == 127)
        GTEST_SKIP() << "cannot mount a small file system here: " << unshare.readAllStandardError().toStdString();
    ASSERT_EQ(unshare.exitCode(), 0) << unshare.readAllStandardError().toStdString();
    EXPECT_EQ(readFile(results + QStringLiteral("/status")).trimmed(), "1");
    EXPECT_FALSE(readFile(results + QStringLiteral("/err")).isEmpty());
    EXPECT_EQ(readFile(results + QStringLiteral("/config")), oldConfig);
    EXPECT_EQ(readFile(results + QStringLiteral("/skins")), oldSkins);
    const QByteArray files = readFile(results + QStringLiteral("/files"));
    EXPECT_EQ(files.count('\n'), 3) << "only the two files and the filler: " << files.toStdString();
}

// The shipped file, and one of about 2 MB whose save takes long enough for many kills to land in it.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CrashSafeSave, ::testing::Values(0, 30000), [](const ::testing::TestParamInfo<int> &param) {
        return param.param == 0 ? std::string("ShippedFile") : std::string("PaddedFile");
    });

} // namespace
} // namespace zarn::test

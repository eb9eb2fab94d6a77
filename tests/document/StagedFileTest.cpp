/*
 * Checks how a file is replaced by way of a temporary one beside it, and how a folder is locked
 * against a second writer. A StagedFile is created for a target, written, synced, given the
 * target's owner and mode, and then put in its place; if that last step never comes, the temporary
 * file goes away with the object. The lock tests fork, because the lock has to hold between
 * processes. The calls return something that tests true on failure, hence the many ASSERT_FALSE
 * checks.
 */
#include "document/StagedFile.h"
#include "document/WriteLock.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zarn {
namespace {

using test::readFile;
using test::writeFile;

// Hidden entries are listed because staging names begin with a dot; without that flag a leftover
// file would go unseen on Unix and the checks would pass wrongly.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(StagedFileTest, ReplacesTheTargetAndLeavesNoStagingFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(target, "old");
    StagedFile staged;
    ASSERT_FALSE(staged.create(target));
    EXPECT_TRUE(isStagingName(QFileInfo(staged.path()).fileName()));
    // The temporary file is in the target's own folder, which is also where
    // removeStaleStagingFiles is told to look for leftovers.
    EXPECT_EQ(QFileInfo(staged.path()).absolutePath(), QFileInfo(target).absolutePath());
    ASSERT_FALSE(staged.write("new"));
    ASSERT_FALSE(staged.sync());
    ASSERT_FALSE(staged.takeOwnerAndModeOf(target));
    ASSERT_FALSE(staged.replace(target));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(entriesOf(dir.path()), QStringList {QStringLiteral("mod_zarn.json")});
}

TEST(StagedFileTest, AFileNeverPutInPlaceIsRemoved)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("skinLoader.json"));
    writeFile(target, "old");
    {
        // The inner block ends the object's life without a call to replace, so its destructor has
        // run by the time the folder is listed.
        StagedFile staged;
        ASSERT_FALSE(staged.create(target));
        ASSERT_FALSE(staged.write("half"));
    }
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(entriesOf(dir.path()), QStringList {QStringLiteral("skinLoader.json")});
}

TEST(StagedFileTest, StagingNamesAreRecognisedAndNothingElse)
{
    struct Case {
        const char *name;
        bool staging;
    };
    // The rows that pass have a leading dot, then the file name, then ".zarn-" and at least one
    // lower-case letter or digit. An empty or upper-case ending is refused, and so is a name
    // without the dot.
    const Case cases[] = {
        {".mod_zarn.json.zarn-3k9z", true},
        {".ENIGMAU.TTF.zarn-0", true},
        {"mod_zarn.json", false},
        {"mod_zarn.json.bak", false},
        {".mod_zarn.json.zarn-", false},
        {".mod_zarn.json.zarn-ABC", false},
        {"mod_zarn.json.zarn-abc", false},
        {".hidden", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isStagingName(QString::fromUtf8(c.name)), c.staging) << c.name;
}

TEST(StagedFileTest, CleanupRemovesLeftoversButNotWhatIsBeingWritten)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(target, "old");
    writeFile(dir.filePath(QStringLiteral(".mod_zarn.json.zarn-dead1")), "left by a killed run");
    // Begins like a staging ending but has no hyphen after "zarn", so it must survive. The folder
    // made next has a fully matching name and survives because it is not a file.
    writeFile(dir.filePath(QStringLiteral(".player.zarnish")), "the player's");
    QDir(dir.path()).mkdir(QStringLiteral(".folder.zarn-1"));
    StagedFile live;
    ASSERT_FALSE(live.create(target));
    // One of the two folders does not exist; it must be passed over without stopping the cleanup
    // of the other.
    const QStringList removed = removeStaleStagingFiles({dir.path(), dir.filePath(QStringLiteral("missing"))});
    EXPECT_EQ(removed, QStringList {dir.filePath(QStringLiteral(".mod_zarn.json.zarn-dead1"))});
    EXPECT_TRUE(QFileInfo::exists(live.path()));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral(".player.zarnish"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".folder.zarn-1"))).isDir());
    ASSERT_FALSE(live.write("new"));
    EXPECT_FALSE(live.replace(target));
    EXPECT_EQ(readFile(target), "new");
}

#ifndef Q_OS_WIN
TEST(StagedFileTest, TakesTheModeOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    StagedFile staged;
    ASSERT_FALSE(staged.create(target));
    ASSERT_FALSE(staged.takeOwnerAndModeOf(target));
    ASSERT_FALSE(staged.replace(target));
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permission bits
    // to compare.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(WriteLockTest, ASecondWriterWaitsThenIsRefusedWhileTheFirstHoldsIt)
{
    QTemporaryDir dir;
    WriteLock first(dir.path());
    ASSERT_TRUE(first.isTaken());
    // Another process, since the lock is the folder's and not the thread's.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves through _exit so that its copies of the parent's objects are not
        // destroyed; otherwise its QTemporaryDir would delete the folder the parent still uses.
        // The exit code carries the result, since a failed check in the child would not reach the
        // parent.
        WriteLock second(dir.path(), std::chrono::milliseconds(100));
        ::_exit(second.state() == WriteLock::State::busy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// SIGKILL lets no destructor run, so the lock has to end with the process itself.
TEST(WriteLockTest, ALockEndsWithItsProcess)
{
    QTemporaryDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteLock held(dir.path());
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // With no time to wait, the lock must be free at the first try. The empty listing below shows
    // that locking leaves no file in the folder.
    WriteLock after(dir.path(), std::chrono::milliseconds(0));
    EXPECT_TRUE(after.isTaken());
    EXPECT_EQ(entriesOf(dir.path()), QStringList {});
}
#endif

TEST(WriteLockTest, AMissingFolderFailsAtOnce)
{
    QTemporaryDir dir;
    WriteLock lock(dir.filePath(QStringLiteral("missing")), std::chrono::milliseconds(2000));
    // The state is failed and not busy, which keeps a folder that cannot be locked apart from one
    // that another writer holds.
    EXPECT_EQ(lock.state(), WriteLock::State::failed);
    EXPECT_TRUE(lock.error());
}

} // namespace
} // namespace zarn

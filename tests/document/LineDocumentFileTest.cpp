/*
 * Checks reading and saving a LineDocument against real files in temporary folders. Failures are
 * provoked with missing or unsuitable paths, a file that cannot be read and a limit on file size;
 * after a failed save the tests look at the old bytes and at the folder's entries, so both a
 * damaged file and a leftover show. Successful saves are checked for CRLF line ends, mode, owner
 * and links. The ownership tests need root, and one of them saves in a forked child.
 */
#include "document/LineDocument.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zarn {
namespace {

#ifndef Q_OS_WIN
using test::FileSizeLimit;
#endif
using test::readFile;
using test::writeFile;

// Differs from what the tests save over it, so finding it again shows that the save changed
// nothing.
const QByteArray kOldContent = "{\r\n\t\"battleChat\": {\r\n\t\t\"enable\": true\r\n\t}\r\n}\r\n";

// At least 200,000 bytes (2000 lines of 100), far above the 4096-byte limit, so a save under that
// limit cannot finish. Its callers are left out on Windows, hence maybe_unused.
[[maybe_unused]] LineDocument bigDocument()
{
    LineDocument document;
    for (int i = 0; i < 2000; ++i)
        document.appendLine(QByteArray(100, 'n'));
    return document;
}

// Hidden and system entries count, so a temporary file whose name starts with a dot shows too. The
// list is sorted by name, QDir's default, and the comparison with two names relies on that.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(LineDocumentFileTest, ReadOfMissingFileOrFolderThrows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("plain")), "x");
    // A missing file, a folder, a path that runs through a plain file and an empty path: each must
    // throw, not pass for an empty document.
    for (const QString &path : {dir.filePath(QStringLiteral("missing.json")), dir.path(),
             dir.filePath(QStringLiteral("plain/below.json")), QString()})
        EXPECT_THROW(readLineDocument(path), FileError) << path.toStdString();
}

// A read error after the open and a disk that fills up are made with Linux means (the memory file
// of the process, the file-size limit).
#ifndef Q_OS_WIN
TEST(LineDocumentFileTest, ReadErrorAfterOpenThrows)
{
    // Reading a process's memory at offset 0 fails with EIO once the file is open.
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/proc/self/mem")));
    EXPECT_THROW(readLineDocument(QStringLiteral("/proc/self/mem")), FileError);
}

TEST(LineDocumentFileTest, SaveThatRunsOutOfRoomKeepsOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(path, kOldContent);
    {
        // The inner block destroys the limit before the last save, which needs the room.
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        EXPECT_THROW(saveLineDocument(bigDocument(), path), FileError);
    }
    EXPECT_EQ(readFile(path), kOldContent);
    EXPECT_EQ(entriesOf(dir.path()), QStringList {QStringLiteral("mod_zarn.json")});
    // With room again the same save goes through.
    saveLineDocument(bigDocument(), path);
    EXPECT_EQ(readFile(path), bigDocument().toBytes());
}
#endif

TEST(LineDocumentFileTest, SaveWhereNoFileCanBeCreatedThrows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain"));
    writeFile(plain, kOldContent);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const LineDocument document = LineDocument::fromBytes("a\nb\n");

    // The parent is missing, the parent is a plain file, or a folder has the name. The first case
    // also shows that a save makes no folders: the final listing has no "missing".
    EXPECT_THROW(saveLineDocument(document, dir.filePath(QStringLiteral("missing/mod_zarn.json"))), FileError);
    EXPECT_THROW(saveLineDocument(document, plain + QStringLiteral("/mod_zarn.json")), FileError);
    EXPECT_THROW(saveLineDocument(document, folder), FileError);

    EXPECT_EQ(readFile(plain), kOldContent);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(entriesOf(folder).isEmpty());
    EXPECT_EQ(entriesOf(dir.path()), (QStringList {QStringLiteral("folder"), QStringLiteral("plain")}));
}

// Unix permissions and symbolic links; Windows attributes are tested with the Windows build.
#ifndef Q_OS_WIN
TEST(LineDocumentFileTest, SaveKeepsPermissions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(path, kOldContent);
    const QByteArray local = QFile::encodeName(path);
    // Under a umask of 022 a new file gets 0644, which none of these modes equals, so a save that
    // forgot to carry the mode over would fail.
    for (const mode_t mode : {mode_t(0640), mode_t(0604), mode_t(0755)}) {
        ASSERT_EQ(::chmod(local.constData(), mode), 0);
        saveLineDocument(LineDocument::fromBytes("x\n"), path);
        struct stat info { };
        ASSERT_EQ(::stat(local.constData(), &info), 0);
        // st_mode also holds the file type; the mask leaves the permission, setuid, setgid and
        // sticky bits.
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(readFile(path), "x\r\n");
    }
}

// Run as root (as CI is), a save of a player's file leaves it the player's.
TEST(LineDocumentFileTest, SaveAsRootKeepsAnotherUsersOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(path, kOldContent);
    const QByteArray local = QFile::encodeName(path);
    // Owner and group differ, so a mix-up of the two would show. The numbers need no accounts on
    // the machine.
    ASSERT_EQ(::chown(local.constData(), 4242, 4243), 0);
    ASSERT_EQ(::chmod(local.constData(), 0640), 0);
    const SaveOutcome outcome = saveLineDocument(LineDocument::fromBytes("x\n"), path);
    EXPECT_TRUE(outcome.ownerKept);
    struct stat info { };
    ASSERT_EQ(::stat(local.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 4242u);
    EXPECT_EQ(info.st_gid, 4243u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(path), "x\r\n");
}

// A user who may write the folder but not give a file away saves it, and learns that its owner
// changed.
TEST(LineDocumentFileTest, SaveByAnotherUserSavesAndSaysTheOwnerChanged)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // QTemporaryDir opens its folder to the owner alone; without this the child could not create a
    // file there.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(path, kOldContent);
    const QByteArray local = QFile::encodeName(path);
    ASSERT_EQ(::chmod(local.constData(), 0666), 0);
    // The child gives up root, so the test process keeps it for later tests and for removing the
    // folder. In the child the group has to change first, since after seteuid it lacks the right
    // to.
    const pid_t child = ::fork();
    if (child == 0) {
        // Exit status: 0 saved and told, 1 saved without a word, 2 failed.
        if (::setegid(4243) != 0 || ::seteuid(4242) != 0)
            ::_exit(3);
        // Every way out of the child is _exit, which runs no destructors: it neither goes on with
        // the other tests nor removes the folder the parent still looks at.
        try {
            ::_exit(saveLineDocument(LineDocument::fromBytes("y\n"), path).ownerKept ? 1 : 0);
        } catch (...) {
            ::_exit(2);
        }
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only for a child that exited; one killed by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(path), "y\r\n");
    struct stat info { };
    ASSERT_EQ(::stat(local.constData(), &info), 0);
    // Root made the file, so the new owner shows that the save put a new file of the child's in
    // its place.
    EXPECT_EQ(info.st_uid, 4242u);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
}

TEST(LineDocumentFileTest, SaveThroughLinkWritesTheTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("real.json"));
    const QString link = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(target, kOldContent);
    ASSERT_TRUE(QFile::link(target, link));
    // A save that replaced the link itself would leave a plain file here and the old content in
    // the target; the two checks below catch one each.
    saveLineDocument(LineDocument::fromBytes("y"), link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target), "y\r\n");
}
#endif

TEST(LineDocumentFileTest, NonAsciiFolderNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Игры/Танки 中文/mod_zarn.json"));
    // The two folders do not exist yet, and this test relies on writeFile to make them.
    writeFile(path, "a\n");
    saveLineDocument(readLineDocument(path), path);
    EXPECT_EQ(readFile(path), "a\r\n");
}

} // namespace
} // namespace zarn

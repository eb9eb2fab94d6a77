// Only regular files are read or replaced: what else stands where a document is expected is refused
// at once, by name, and left as it is; a read stops far above any real file of the mod.
#include "TestSupport.h"

#include "document/LineDocument.h"
#include "document/RegularFile.h"
#include "document/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

#ifndef Q_OS_WIN
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace zarn::test {
namespace {

// Builds the whole sentence, so the tests compare messages exactly. The full stop is added here,
// so the reason must come without one. Both values go in with one arg call, so a percent sign in
// the path is not taken for a place marker.
QString readFailure(const QString &path, const char *why)
{
    return QString::fromUtf8("Не удалось прочитать «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(why));
}

const char *const kNotRegular = "это не обычный файл, а канал, устройство или сокет";

// The message of the FileError the call throws; empty when it throws none.
template <typename Call> QString errorOf(Call call)
{
    // Only FileError is caught; an exception of another type leaves this function and fails the
    // test.
    try {
        call();
    } catch (const FileError &error) {
        return error.message();
    }
    return {};
}

#ifndef Q_OS_WIN
QString writeFailure(const QString &path, const char *why)
{
    return QString::fromUtf8("Не удалось записать «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(why));
}

// The device is reached through a link, because making a device node needs root and making a link
// does not. /dev/zero has no end, so a read that went by the end of the file alone would not stop.
enum class Odd { fifo, linkToDevZero, socket, folder };

// Makes the odd thing at path.
void make(Odd odd, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (odd) {
    case Odd::fifo:
        ASSERT_EQ(::mkfifo(native.constData(), 0644), 0);
        break;
    case Odd::linkToDevZero:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Odd::socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Strictly less, so one zero byte of the cleared address is left to end the name.
        ASSERT_LT(native.size(), qsizetype(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        // bind creates the socket file, which stays in the folder after the descriptor is closed.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
        break;
    }
    case Odd::folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    }
}

class OddFile : public ::testing::TestWithParam<Odd> {
protected:
    OddFile()
    {
        // A socket's path must be short.
        path = dir.filePath(QStringLiteral("mod_zarn.json"));
        // The ASSERT macros work only in functions that return void, not in a constructor, so the
        // steps that can fail are in make.
        make(GetParam(), path);
    }
    const char *why() const { return GetParam() == Odd::folder ? "это папка, а не файл" : kNotRegular; }

    // The full path has 34 characters, 20 for the folder and 14 for "/mod_zarn.json", and so fits
    // the address of a socket, 108 bytes on Linux.
    QTemporaryDir dir {QStringLiteral("/tmp/zarn-odd-XXXXXX")};
    QString path;
};

TEST_P(OddFile, AReadRefusesItAtOnceByName)
{
    // Three ways to read must give the same message. A plain blocking open of the FIFO would wait
    // for a writer that never comes, so a lost check would show as a hang, not as a failed
    // comparison.
    EXPECT_EQ(errorOf([&] { readLineDocument(path); }), readFailure(path, why()));
    EXPECT_EQ(errorOf([&] { fingerprintOfFile(path); }), readFailure(path, why()));
    EXPECT_EQ(errorOf([&] { readRegularBytes(path, 1 << 20); }), readFailure(path, why()));
}

TEST_P(OddFile, ASaveRefusesItAndLeavesItAsItIs)
{
    const QFileInfo before(path);
    // A save words the folder case differently from a read, so why() does not serve here; the
    // other kinds share one text.
    const QString why = GetParam() == Odd::folder
        ? QString::fromUtf8("на этом месте уже есть файл, папка или ссылка другого вида")
        : QString::fromUtf8(kNotRegular);
    EXPECT_EQ(errorOf([&] { saveLineDocument(LineDocument::fromBytes("{}"), path); }),
        writeFailure(path, why.toUtf8().constData()));
    struct stat status { };
    // lstat looks at the link itself; stat would follow it and report the device, whether or not
    // the path was still a link.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    switch (GetParam()) {
    case Odd::fifo:
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
        break;
    case Odd::linkToDevZero:
        EXPECT_TRUE(S_ISLNK(status.st_mode));
        break;
    case Odd::socket:
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        break;
    case Odd::folder:
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        break;
    }
    // Nothing of the attempt is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("mod_zarn.json")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddFile, ::testing::Values(Odd::fifo, Odd::linkToDevZero, Odd::socket, Odd::folder));

TEST(OddFiles, ADeviceIsNoFileToReplace)
{
    const std::optional<FileProblem> problem = notReplaceableAt(QStringLiteral("/dev/full"));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->cause, FileCause::notRegular);
    // Nothing stands at this path, and even its folder is missing, yet that is no problem to this
    // check, which judges only what is there.
    EXPECT_FALSE(notReplaceableAt(QStringLiteral("/nonexistent/mod_zarn.json")));
}
#endif

TEST(OddFiles, AFileOfTenMegabytesReadsWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    QByteArray content;
    const QByteArray line = "\t\t\"comment\": \"a line of a big but real file\",\r\n";
    // Whole lines are added until the size is reached, so the content ends with a line end and the
    // count of "\n" below equals the number of lines.
    while (content.size() < 10 * 1000 * 1000)
        content += line;
    writeFile(path, content);
    FileFingerprint fingerprint;
    const LineDocument document = readLineDocument(path, &fingerprint);
    EXPECT_EQ(document.lineCount(), content.count('\n'));
    // The fingerprint taken during the read must equal the one of the bytes in memory, so a piece
    // lost or read twice would show.
    EXPECT_EQ(fingerprint, fingerprintOf(content));
}

TEST(OddFiles, AReadStopsAtSixtyFourMebibytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    {
        // Sparse: the size is there without the bytes being written.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over is the smallest size that must be refused; together with the read at the
        // exact limit below, it pins the edge from both sides.
        ASSERT_TRUE(file.resize(kMaxDocumentBytes + 1));
    }
    const QString tooLarge = readFailure(path, "файл больше 64 МБ, такого файла у модификации нет");
    EXPECT_EQ(errorOf([&] { readLineDocument(path); }), tooLarge);
    EXPECT_EQ(errorOf([&] { fingerprintOfFile(path); }), tooLarge);
    // Exactly the limit is still read.
    ASSERT_TRUE(QFile::resize(path, kMaxDocumentBytes));
    EXPECT_EQ(errorOf([&] { readLineDocument(path); }), QString());
}

// What was there at the open, and what was added before the read, up to the limit the caller sets.
TEST(OddFiles, AReadTakesWhatTheFileGrewBySinceTheOpenUpToTheLimit)
{
    // With 10 bytes at the open, 100000 added and a limit of 70000, the first 70000 of 100010
    // bytes are expected. In the last row the limit of 4 cuts even what was there at the open.
    const struct {
        qsizetype size;
        qsizetype grown;
        qint64 atMost;
    } cases[] = {
        {0, 0, 1000},
        {10, 0, 1000},
        {10, 1, 1000},
        {10, 100000, 200000},
        {10, 100000, 70000},
        {10, 5, 10},
        {10, 0, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " + " << c.grown << ", at most " << c.atMost);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
        QByteArray content;
        // The letters run from a to z and start again, so a piece that is missing, doubled or out
        // of place changes the text unless it shifts it by a multiple of 26.
        for (qsizetype i = 0; i < c.size + c.grown; ++i)
            content += char('a' + i % 26);
        writeFile(path, content.left(c.size));
        RegularFile file;
        // The limit is far above any size in the table, so the open cannot refuse; the limit under
        // test is the one given to readAll.
        ASSERT_FALSE(file.open(path, std::numeric_limits<qint64>::max() / 2));
        {
            // Appends through a second handle while the first stays open, so the size seen at the
            // open is out of date. Leaving the block closes this handle and writes out its buffer
            // before the read.
            QFile more(path);
            ASSERT_TRUE(more.open(QIODevice::Append));
            ASSERT_EQ(more.write(content.mid(c.size)), c.grown);
        }
        EXPECT_EQ(file.readAll(c.atMost), content.left(c.atMost));
    }
}

TEST(OddFiles, AReadErrorNamesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("skinLoader.json"));
    writeFile(path, "{\r\n}\r\n");
    // The fault applies to this path alone; another path gets an empty error code, which means no
    // fault.
    setReadFaultForTests([&path](const QString &read) {
        return read == path ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    const QString error = errorOf([&] { readLineDocument(path); });
    // errorOf has turned the exception into text, so this line is reached. The hook must go before
    // the path it holds by reference does, and before other tests read files.
    setReadFaultForTests(nullptr);
    // io_error is EIO, whose number 5 appears in the message.
    EXPECT_EQ(error, readFailure(path, "ошибка ввода-вывода (код 5)"));
}

} // namespace
} // namespace zarn::test

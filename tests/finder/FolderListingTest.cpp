// One listing of a folder: its subfolders in name order, links to folders marked, and whether a
// Windows program lies in it; the same whether the file system tells each entry's type or not.
#include "FinderTestSupport.h"
#include "finder/FolderChecks.h"

#include <cstring>
#include <tuple>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace zarn::test {
namespace {

// Lists as a file system that gives no entry types (as some network and older file systems do)
// while it lives.
class TypesUnknown {
public:
    // The switch belongs to the process, not to this object, so the object must stand in the test
    // body before the first listing and live until the last one.
    explicit TypesUnknown(bool unknown) { setListingTypesUnknownForTests(unknown); }
    // Sets the switch to false rather than back to its earlier value, so two of these must not be
    // nested: the inner one would end the outer one's effect. As a destructor it also runs when an
    // ASSERT leaves the test early, which keeps the next test unaffected.
    ~TypesUnknown() { setListingTypesUnknownForTests(false); }
    // A copy's destructor would switch the types back on while the original still lives.
    TypesUnknown(const TypesUnknown &) = delete;
    TypesUnknown &operator=(const TypesUnknown &) = delete;
};

// Keeps the listing's own order, so comparing the result checks order, names and link marks in one
// go.
QStringList namesOf(const FolderEntries &entries)
{
    QStringList names;
    for (const FolderEntry &entry : entries)
        names << entry.fileName() + (entry.isSymLink() ? QStringLiteral(" (link)") : QString());
    return names;
}

// The parameter says whether entry types are withheld; each TEST_P of this fixture runs once with
// false and once with true and must give the same result.
class FolderListingTest : public ::testing::TestWithParam<bool> {
public:
    // A fatal failure here keeps the test body from running, so path() is not used on a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }
    QString path(const QString &relative) const { return root_.path() + QLatin1Char('/') + relative; }

private:
    // Removed with all its contents when the fixture is destroyed; the tests reach it only through
    // path().
    QTemporaryDir root_;
};

// Names as players and launchers give them: letters outside ASCII, an emoji, a no-break space,
// a hidden folder, letter case that sorts capitals first.
TEST_P(FolderListingTest, GivesTheSubfoldersInNameOrder)
{
    const TypesUnknown types(GetParam());
    const QString folder = makeFolder(path(QStringLiteral("drive_c")));
    // Made in an order other than the expected one, so that a listing in order of creation would
    // fail.
    for (const char *name : {"a", "B", "Caf\u00e9", "World\u00a0of Tanks", "\U0001f3ae Games", ".hidden"})
        makeFolder(folder + QLatin1Char('/') + QString::fromUtf8(name));
    // Its name would sort between ".hidden" and "B", so a file wrongly taken for a folder shows up
    // in the comparison below.
    writeText(folder + QStringLiteral("/A file"), "not a folder");

    const FolderListing listing = listFolder(folder);
    // The order is by character code, not by language: "." is 0x2E, "B" 0x42, "C" 0x43, "W" 0x57,
    // "a" 0x61, and the emoji's first UTF-16 unit is 0xD83C, which puts it last.
    EXPECT_EQ(namesOf(listing.subfolders),
        (QStringList {QStringLiteral(".hidden"), QStringLiteral("B"), QString::fromUtf8("Caf\u00e9"),
            QString::fromUtf8("World\u00a0of Tanks"), QStringLiteral("a"), QString::fromUtf8("\U0001f3ae Games")}));
    for (const FolderEntry &entry : listing.subfolders)
        EXPECT_EQ(entry.filePath(), folder + QLatin1Char('/') + entry.fileName());
    EXPECT_FALSE(listing.holdsWindowsProgram);
}

#ifndef _WIN32
// What is no folder is never a subfolder, whatever it is named: FIFOs, sockets, devices, links to
// files and broken links. A link to a folder is one, marked as a link.
TEST_P(FolderListingTest, LeavesOutWhatIsNoFolderAndMarksLinks)
{
    const TypesUnknown types(GetParam());
    const QString folder = makeFolder(path(QStringLiteral("drive_c")));
    makeFolder(folder + QStringLiteral("/Games"));
    // The target lies outside the listed folder, so the only way it can appear is through the
    // link, and under the link's name instead of its own.
    makeLink(makeFolder(path(QStringLiteral("other disk/Games"))), folder + QStringLiteral("/Linked games"));
    // The target is never made, so following the link finds nothing.
    makeLink(path(QStringLiteral("nowhere")), folder + QStringLiteral("/Broken"));
    writeText(path(QStringLiteral("notes.txt")), "notes");
    makeLink(path(QStringLiteral("notes.txt")), folder + QStringLiteral("/Notes"));
    // Opening a FIFO to read waits for a writer, so a listing that opened its entries to learn
    // what they are would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/Fifo")).constData(), 0600), 0);
    // Followed, this link ends at a character device.
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(folder + QStringLiteral("/Device")).constData()), 0);
    // Needed only because bind() leaves a socket file in the folder; the file stays after the
    // descriptor is closed.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(folder + QStringLiteral("/Socket"));
    // sun_path is a short fixed array. The strict comparison leaves room for the closing zero,
    // which the zeroed address already holds.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // The outcome is kept until the descriptor is closed, because a failing ASSERT would return at
    // once and leak it.
    const bool bound = ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(listener);
    ASSERT_TRUE(bound);

    // Seven entries were made in the folder; the five others must be missing.
    EXPECT_EQ(namesOf(listFolder(folder).subfolders),
        (QStringList {QStringLiteral("Games"), QStringLiteral("Linked games (link)")}));
}
#endif

struct ProgramCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char *name;
    // Gets the folder to be listed and its parent; what is put in the parent is not an entry of
    // the listing.
    std::function<void(const QString &folder, const QString &outside)> layOut;
    bool holdsProgram;
};

class ProgramInFolderTest : public ::testing::TestWithParam<std::tuple<ProgramCase, bool>> { };

// A Windows program is a regular file named *.exe in any letter case, or a link to one.
TEST_P(ProgramInFolderTest, TellsWhetherAProgramLiesInTheFolder)
{
    const auto &[testCase, unknown] = GetParam();
    const TypesUnknown types(unknown);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = makeFolder(root.path() + QStringLiteral("/game"));
    // Present in every case, so that the answer of isGameFolder below turns on the program alone.
    makeFolder(folder + QStringLiteral("/res_mods"));
    testCase.layOut(folder, root.path());

    // Three ways to ask the same question, which must agree for each case and with entry types
    // known or not.
    EXPECT_EQ(listFolder(folder).holdsWindowsProgram, testCase.holdsProgram);
    EXPECT_EQ(holdsWindowsProgram(folder), testCase.holdsProgram);
    EXPECT_EQ(isGameFolder(folder), testCase.holdsProgram);
}

// Built outside INSTANTIATE_TEST_SUITE_P because the list holds an #ifndef, and a preprocessor
// directive among a macro's arguments is undefined behaviour.
const auto kProgramCases = ::testing::Values(
    ProgramCase {"Program", [](const QString &folder, const QString &) { addGameProgram(folder); }, true},
    ProgramCase {"CapitalLetters",
        [](const QString &folder, const QString &) { writeText(folder + QStringLiteral("/WOT.EXE"), "MZ"); }, true},
    ProgramCase {"HiddenProgram",
        [](const QString &folder, const QString &) { writeText(folder + QStringLiteral("/.exe"), "MZ"); }, true},
    ProgramCase {"NoProgram",
        [](const QString &folder, const QString &) {
            writeText(folder + QStringLiteral("/readme.txt"), "text");
            // Holds ".exe" but does not end in it, so a search anywhere in the name would be
            // wrong.
            writeText(folder + QStringLiteral("/game.exe.txt"), "text");
        },
        false},
    ProgramCase {"FolderNamedAsAProgram",
        [](const QString &folder, const QString &) { makeFolder(folder + QStringLiteral("/game.exe")); }, false}
#ifndef _WIN32
    ,
    ProgramCase {"LinkToAProgram",
        [](const QString &folder, const QString &outside) {
            writeText(outside + QStringLiteral("/WorldOfTanks.exe"), "MZ");
            makeLink(outside + QStringLiteral("/WorldOfTanks.exe"), folder + QStringLiteral("/WorldOfTanks.exe"));
        },
        true},
    ProgramCase {"BrokenLink",
        [](const QString &folder, const QString &outside) {
            // The name fits, but there is no regular file behind the link.
            makeLink(outside + QStringLiteral("/gone.exe"), folder + QStringLiteral("/WorldOfTanks.exe"));
        },
        false},
    ProgramCase {"FifoNamedAsAProgram",
        [](const QString &folder, const QString &) {
            // ASSERT_EQ returns from the lambda only; after a failure the test body still goes on
            // to its expectations.
            ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/WorldOfTanks.exe")).constData(), 0600), 0);
        },
        false}
#endif
);

// Crosses each case with both type modes: eight cases make sixteen tests, or five make ten on
// Windows. A name reads like "BrokenLinkTypesUnknown".
INSTANTIATE_TEST_SUITE_P(Folders, ProgramInFolderTest, ::testing::Combine(kProgramCases, ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<ProgramCase, bool>> &testCase) {
        return std::string(std::get<0>(testCase.param).name)
            + (std::get<1>(testCase.param) ? "TypesUnknown" : "TypesKnown");
    });

INSTANTIATE_TEST_SUITE_P(Types, FolderListingTest, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool> &testCase) { return testCase.param ? "TypesUnknown" : "TypesKnown"; });

TEST(FolderListingPlacesTest, ListsNothingWhereNoFolderIs)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    writeText(root.path() + QStringLiteral("/file"), "text");
    // A null path, a path with nothing there and a path to a file: each gives an empty listing,
    // not an error.
    for (const QString &folder :
        {QString(), root.path() + QStringLiteral("/missing"), root.path() + QStringLiteral("/file")}) {
        const FolderListing listing = listFolder(folder);
        EXPECT_TRUE(listing.subfolders.isEmpty()) << folder.toStdString();
        EXPECT_FALSE(listing.holdsWindowsProgram) << folder.toStdString();
    }
}

} // namespace
} // namespace zarn::test

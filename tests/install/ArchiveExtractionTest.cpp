// Reading the archive takes folders and regular files under names inside the target folder only.
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include "install/ArchiveExtraction.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

using Kind = TestEntry::Kind;
using Step = ArchiveReader::Step;

// What a reading gives: each entry taken ("<dir>" for a folder, else the file's content), and the
// step it ended with.
struct Reading {
    QMap<QString, QByteArray> taken;
    Step last = Step::broken;
};

// Calls next() until it gives anything but an entry, and that step becomes the result. A file is
// stored only once its data has been read in full; entries taken before a refusal or a failure
// stay in the map.
Reading readAll(const QByteArray &archive)
{
    Reading reading;
    ArchiveReader reader(archive);
    for (;;) {
        reading.last = reader.next();
        if (reading.last != Step::entry)
            return reading;
        QByteArray content = "<dir>";
        if (!reader.isFolder()) {
            // Drops the folder mark, so that an empty file is stored as empty content and not as
            // "<dir>".
            content.clear();
            const auto read = reader.readData([&](QByteArrayView piece) {
                content.append(piece);
                return true;
            });
            if (read != ArchiveReader::Data::done) {
                // next() had succeeded, so the last step still says "entry" here; the failed data
                // has to replace it.
                reading.last = Step::broken;
                return reading;
            }
        }
        reading.taken.insert(reader.name(), content);
    }
}

// "res_mods/" comes back without its closing slash and "./res_mods/c.txt" without its "./". No
// entry names res_mods/a, and none is expected for it.
TEST(ArchiveReaderTest, ReadsFoldersAndFilesUnderTheirNamesWithoutDotSteps)
{
    const Reading reading = readAll(buildTarArchive({
        {"res_mods/", Kind::Folder, {}, {}},
        {"res_mods/empty/", Kind::Folder, {}, {}},
        {"res_mods/a/b.json", Kind::File, "{}", {}},
        {"./res_mods/c.txt", Kind::File, "c", {}},
    }));
    EXPECT_EQ(reading.last, Step::end);
    const QMap<QString, QByteArray> expected {{QStringLiteral("res_mods"), "<dir>"},
        {QStringLiteral("res_mods/empty"), "<dir>"}, {QStringLiteral("res_mods/a/b.json"), "{}"},
        {QStringLiteral("res_mods/c.txt"), "c"}};
    EXPECT_EQ(reading.taken, expected);
}

TEST(ArchiveReaderTest, RefusesEntriesThatWouldLandOutsideOrAreNotPlainFiles)
{
    QTemporaryDir elsewhere; // stands for any absolute place on the system
    const QByteArray absolute = elsewhere.filePath(QStringLiteral("absolute.txt")).toUtf8();
    struct Case {
        const char *what;
        std::vector<TestEntry> entries;
        QByteArray hostileName; // as the archive must carry it for the case to mean anything
    };
    // In the two link cases the hostile name is the link's own: reading stops at the link, so the
    // file behind it is never reached.
    const std::vector<Case> cases {
        {"a name that climbs out", {{"ok.txt", Kind::File, "ok", {}}, {"../../escaped.txt", Kind::File, "x", {}}},
            "../../escaped.txt"},
        {"a climb in the middle", {{"res_mods/../../../mid.txt", Kind::File, "x", {}}}, "res_mods/../../../mid.txt"},
        {"an absolute name", {{absolute, Kind::File, "x", {}}}, absolute},
        {"a link to a folder outside, then a file through it",
            {{"link", Kind::Symlink, {}, elsewhere.path().toUtf8()}, {"link/through.txt", Kind::File, "x", {}}},
            "link"},
        {"a link that climbs, then a file through it",
            {{"up", Kind::Symlink, {}, "../.."}, {"up/through.txt", Kind::File, "x", {}}}, "up"},
        {"a hard link to a file outside", {{"hard", Kind::Hardlink, {}, absolute}}, "hard"},
        {"a named pipe", {{"pipe", Kind::Fifo, {}, {}}}, "pipe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray archive = buildTarArchive(c.entries);
        // Checks the builder first: had it cleaned the name while writing, the refusal below would
        // prove nothing about that name.
        ASSERT_TRUE(archiveNames(archive).contains(QString::fromUtf8(c.hostileName)));

        const Reading reading = readAll(archive);
        EXPECT_EQ(reading.last, Step::refused);
        // The map need not be empty: in the first case ok.txt is read before the climbing name is
        // refused, and stays taken.
        EXPECT_FALSE(reading.taken.contains(QString::fromUtf8(c.hostileName)));
        for (const QString &name : reading.taken.keys())
            EXPECT_FALSE(name.contains(QLatin1String(".."))) << name.toStdString();
    }
    // The absolute names and the first link point into this folder, so a file made through them
    // would show here.
    EXPECT_EQ(folderEntries(elsewhere.path()), QStringList());
}

TEST(ArchiveReaderTest, DataThatIsNoArchiveGivesNoEntry)
{
    for (const QByteArray &bytes : {QByteArray(), QByteArray("not an archive at all"), buildTarArchive({})}) {
        const Reading reading = readAll(bytes);
        // Either end or broken will do for such bytes; only a refusal, which is for a hostile
        // entry, would be wrong.
        EXPECT_NE(reading.last, Step::refused);
        EXPECT_TRUE(reading.taken.isEmpty());
    }
}

} // namespace
} // namespace zarn::test

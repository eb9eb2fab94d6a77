// Unpacking takes folders and regular files inside the target folder only.
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include "install/ArchiveExtraction.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

using Kind = TestEntry::Kind;

// Builds tar archives from lists of entries, unpacks them below a temporary workspace and checks
// both what extractArchive made and what it left alone. The archive lies in the workspace itself
// and the target at a/target, so outsideTarget can list whatever landed between or beside them. A
// second temporary folder takes the absolute names and link targets. A good archive is compared as
// a whole tree; a refused one must give a reason, add nothing outside and leave no symbolic link
// in the target.
class ArchiveExtractionTest : public ::testing::Test {
protected:
    ArchiveExtractionTest()
    {
        // The target sits two levels down, so that ".." names have somewhere to land that the
        // test can see.
        target = workspace.filePath(QStringLiteral("a/target"));
        QDir().mkpath(target);
    }

    bool extract(const QByteArray &archive, QString *reason = nullptr)
    {
        const QString path = workspace.filePath(QStringLiteral("archive.tar"));
        writeFile(path, archive);
        return extractArchive(path, target, reason);
    }

    // Everything in the workspace that is not the archive or below the target.
    QStringList outsideTarget() const
    {
        QStringList found;
        // The last prefix ends in a slash on purpose: a neighbour such as a/target2 is still
        // reported.
        for (const QString &path : treeContent(workspace.path()).keys())
            if (path != QLatin1String("archive.tar") && path != QLatin1String("a") && path != QLatin1String("a/target")
                && !path.startsWith(QLatin1String("a/target/")))
                found << path;
        return found;
    }

    QTemporaryDir workspace;
    QTemporaryDir elsewhere; // stands for any absolute place on the system
    QString target;
};

TEST_F(ArchiveExtractionTest, UnpacksFoldersAndFiles)
{
    QString reason;
    ASSERT_TRUE(extract(buildTarArchive({
                            {"res_mods/", Kind::Folder, {}, {}},
                            {"res_mods/empty/", Kind::Folder, {}, {}},
                            {"res_mods/a/b.json", Kind::File, "{}", {}},
                            {"./res_mods/c.txt", Kind::File, "c", {}},
                        }),
        &reason))
        << reason.toStdString();
    // res_mods/a has no entry of its own in the archive, so unpacking b.json has to make it. The
    // leading "./" of c.txt must not show in the result.
    const QMap<QString, QByteArray> expected {{QStringLiteral("res_mods"), "<dir>"},
        {QStringLiteral("res_mods/empty"), "<dir>"}, {QStringLiteral("res_mods/a"), "<dir>"},
        {QStringLiteral("res_mods/a/b.json"), "{}"}, {QStringLiteral("res_mods/c.txt"), "c"}};
    EXPECT_EQ(treeContent(target), expected);
}

TEST_F(ArchiveExtractionTest, RefusesEntriesThatWouldLandOutsideOrAreNotPlainFiles)
{
    const QByteArray absolute = elsewhere.filePath(QStringLiteral("absolute.txt")).toUtf8();
    struct Case {
        const char *what;
        std::vector<TestEntry> entries;
        QByteArray hostileName; // as the archive must carry it for the case to mean anything
    };
    // Counted from a/target, "../../escaped.txt" means escaped.txt in the workspace,
    // "res_mods/../../../mid.txt" means mid.txt there, and "up/through.txt" through its link means
    // through.txt there. outsideTarget would list each of them.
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
        // Each case starts with an empty target, so that a link or file from one case cannot
        // change the outcome of the next.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        const QByteArray archive = buildTarArchive(c.entries);
        ASSERT_TRUE(archiveNames(archive).contains(QString::fromUtf8(c.hostileName)));

        QString reason;
        EXPECT_FALSE(extract(archive, &reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(outsideTarget(), QStringList());
        EXPECT_EQ(folderEntries(elsewhere.path()), QStringList());
        // Plain files may stay after a refusal: ok.txt precedes the climbing name and may already
        // be unpacked. Links may not.
        for (const QString &path : treeContent(target).keys())
            EXPECT_FALSE(QFileInfo(target + QLatin1Char('/') + path).isSymLink()) << path.toStdString();
    }
}

TEST_F(ArchiveExtractionTest, FailsOnDataThatIsNoArchive)
{
    // The last of the three is a tar without entries, which has to fail as well. No reason is
    // passed here, so extractArchive also has to cope with a null one when it fails.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("not an archive at all"), buildTarArchive({})}) {
        EXPECT_FALSE(extract(bytes));
        EXPECT_EQ(folderEntries(target), QStringList());
    }
}

} // namespace
} // namespace zarn::test

// The fault library itself, on the system's own file tools: each kind of call is counted on the
// files under the watched folder only, and the chosen call fails with the chosen error.
#include "FaultRun.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

struct ToolCase {
    const char *name;
    QStringList command; // the tool and its arguments; %1 stands for the watched folder
    QString op; // the kind of call that must be counted and failed
};

class FaultShim : public ::testing::TestWithParam<ToolCase> {
protected:
    void SetUp() override { ASSERT_TRUE(watched.isValid()); }

    // Each run starts from one file, a.
    FaultedRun run(const Fault &fault) const
    {
        QFile::remove(watched.filePath(QStringLiteral("b")));
        writeFile(watched.filePath(QStringLiteral("a")), "some bytes\n");
        QStringList command;
        for (const QString &word : GetParam().command)
            command << QString(word).replace(QStringLiteral("%1"), watched.path());
        return runWithFault(command.first(), command.mid(1), {watched.path()}, fault, englishTools());
    }

    // The tools' messages as the test expects them, in any locale of the machine.
    static QProcessEnvironment englishTools()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        return environment;
    }

    QTemporaryDir watched;
};

TEST_P(FaultShim, CountsTheCallAndFailsItWithTheChosenError)
{
    const ToolCase &tool = GetParam();
    const FaultedRun clean = run({});
    ASSERT_EQ(clean.status, 0) << clean.problem.toStdString() << clean.err.toStdString();
    ASSERT_GE(clean.calls.value(tool.op), 1) << tool.op.toStdString() << " not counted";
    EXPECT_TRUE(clean.failedPath.isEmpty());

    for (const auto &[error, text] : {std::pair {"EIO", "Input/output error"}, {"ENOSPC", "No space left on device"}}) {
        const FaultedRun failed = run({tool.op, 1, QString::fromLatin1(error)});
        EXPECT_NE(failed.status, 0) << tool.op.toStdString() << " " << error << ": " << failed.problem.toStdString();
        EXPECT_TRUE(failed.err.contains(QLatin1String(text))) << failed.err.toStdString();
        EXPECT_TRUE(failed.failedPath.startsWith(watched.path())) << failed.failedPath.toStdString();
    }
    // A call beyond the last one never comes: the run is clean.
    const FaultedRun beyond = run({tool.op, clean.calls.value(tool.op) + 1, QStringLiteral("EIO")});
    EXPECT_EQ(beyond.status, 0) << beyond.err.toStdString();
    EXPECT_TRUE(beyond.failedPath.isEmpty());
}

const ToolCase kTools[] = {
    {"CopyWrites", {QStringLiteral("cp"), QStringLiteral("%1/a"), QStringLiteral("%1/b")}, QStringLiteral("write")},
    {"CopyOpensForWriting", {QStringLiteral("cp"), QStringLiteral("%1/a"), QStringLiteral("%1/b")},
        QStringLiteral("open")},
    {"CopyOpensForReading", {QStringLiteral("cp"), QStringLiteral("%1/a"), QStringLiteral("%1/b")},
        QStringLiteral("openread")},
    {"CatReads", {QStringLiteral("cat"), QStringLiteral("%1/a")}, QStringLiteral("read")},
    {"DdSyncs",
        {QStringLiteral("dd"), QStringLiteral("if=%1/a"), QStringLiteral("of=%1/b"), QStringLiteral("conv=fsync")},
        QStringLiteral("fsync")},
    {"DdSyncsData",
        {QStringLiteral("dd"), QStringLiteral("if=%1/a"), QStringLiteral("of=%1/b"), QStringLiteral("conv=fdatasync")},
        QStringLiteral("fdatasync")},
    {"CopyClosesWhatItWrote", {QStringLiteral("cp"), QStringLiteral("%1/a"), QStringLiteral("%1/b")},
        QStringLiteral("close")},
    {"MoveRenames", {QStringLiteral("mv"), QStringLiteral("%1/a"), QStringLiteral("%1/b")}, QStringLiteral("rename")},
    {"LinkLinks", {QStringLiteral("ln"), QStringLiteral("%1/a"), QStringLiteral("%1/b")}, QStringLiteral("link")},
};

INSTANTIATE_TEST_SUITE_P(Tools, FaultShim, ::testing::ValuesIn(kTools),
    [](const ::testing::TestParamInfo<ToolCase> &param) { return std::string(param.param.name); });

// Files outside the watched folders, the standard streams among them, never count.
TEST(FaultShimScope, CallsOutsideTheFoldersNeverCount)
{
    QTemporaryDir watched;
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("o")), "elsewhere\n");
    const FaultedRun run = runWithFault(QStringLiteral("cp"),
        {outside.filePath(QStringLiteral("o")), outside.filePath(QStringLiteral("p"))}, {watched.path()},
        {QStringLiteral("write"), 1, QStringLiteral("EIO")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    for (auto count = run.calls.begin(); count != run.calls.end(); ++count)
        EXPECT_EQ(*count, 0) << count.key().toStdString();
    const FaultedRun cat
        = runWithFault(QStringLiteral("cat"), {outside.filePath(QStringLiteral("o"))}, {watched.path()}, {});
    EXPECT_EQ(cat.out, QStringLiteral("elsewhere\n"));
    EXPECT_EQ(cat.calls.value(QStringLiteral("write")), 0);
}

} // namespace
} // namespace zarn::test

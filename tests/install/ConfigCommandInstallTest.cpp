// zarn-config install, end to end: the built program installs, reads, saves and installs again.
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ConfigCommandInstallTest : public ::testing::Test {
protected:
    ProgramRun zarnConfig(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path()); // where leftovers would show
        process.setProcessEnvironment(environment);
        process.start(programDir() + QStringLiteral("/zarn-config"),
            QStringList {QStringLiteral("--game-dir"), game.fieldText()} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir temporaryBase;
    GameFolder game;
};

TEST_F(ConfigCommandInstallTest, InstallReadSaveAndInstallAgain)
{
    const QString done = QString::fromUtf8("Модификация установлена.\n");
    ProgramRun run = zarnConfig({QStringLiteral("install")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, done);
    EXPECT_EQ(treeContent(game.root()), shippedTree());

    run = zarnConfig({QStringLiteral("show")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nbattleChat\tenabled\tchecked\n"))) << run.out.toStdString();

    run = zarnConfig({QStringLiteral("set"), QStringLiteral("battleChat=false")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray saved = game.config();
    EXPECT_NE(saved, shippedConfig());
    writeFile(game.root() + QStringLiteral("/res_mods/player.txt"), "mine");

    run = zarnConfig({QStringLiteral("install")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, done);
    EXPECT_EQ(run.err, QString());
    QMap<QString, QByteArray> expected = shippedTree();
    expected.insert(QStringLiteral("res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json.bak"), saved);
    expected.insert(QStringLiteral("res_mods/player.txt"), "mine");
    // The save also rewrites the skin loader; the install brings the shipped one back.
    EXPECT_EQ(treeContent(game.root()), expected);
    EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());
}

} // namespace
} // namespace zarn::test

// An install on a disk with too little room: refused before it writes anything, or, should the
// disk fill up all the same, put back; the game folder is either as it was or fully installed.
#include "FakeServices.h"
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include "assembly/ModPackInstaller.h"
#include "install/ModPack.h"
#include "settings/ControlTable.h"
#include "settings/Messages.h"
#include "settings/SettingsForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace zarn::test {
namespace {

#ifndef Q_OS_WIN

// A small file system of its own, as a full disk: tmpfs with a size limit, mounted over a folder.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        mounted_
            = ::mount("zarn-test", QFile::encodeName(where_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(where_.path()).constData(), MNT_DETACH);
    }
    bool isMounted() const { return mounted_; }
    QString path() const { return where_.path(); }

private:
    QTemporaryDir where_;
    bool mounted_ = false;
};

qint64 freeBytes(const QString &path)
{
    struct statvfs status { };
    if (::statvfs(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

class InstallRoomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a small disk needs the superuser";
        for (const PackFile &file : readManifest(embeddedPack().manifest).value_or(QMap<QString, PackFile> {}))
            packSize += file.size;
        ASSERT_GT(packSize, 0);
    }

    // Installs into the game folder below `disk` through the install button, and checks the one
    // rule: as it was, with the message that the disk is full, or fully installed.
    void installAndCheck(const QString &game, const QMap<QString, QByteArray> &installed)
    {
        const QMap<QString, QByteArray> before = treeSnapshot(game);
        FakeServices services;
        SettingsForm form(services);
        ModPackInstaller installer(form);
        form.setGameFolderText(game);
        form.userPress(form.control(ControlId::installButton));
        ASSERT_EQ(services.messages.size(), 1);
        if (services.messages.first() == texts::installDone) {
            ++installs;
            EXPECT_EQ(treeContent(game), installed);
            return;
        }
        ++refusals;
        EXPECT_TRUE(services.messages.first().contains(QString::fromUtf8("на диске нет места")))
            << services.messages.first().toStdString();
        EXPECT_EQ(treeSnapshot(game), before);
    }

    qint64 packSize = 0;
    int installs = 0;
    int refusals = 0;
};

TEST_F(InstallRoomTest, IntoAnEmptyGameFolderOnDisksFromAFewKilobytesToThePacksSize)
{
    const QMap<QString, QByteArray> installed = shippedTree();
    for (qint64 size = 8 * 1024; size < packSize + 256 * 1024; size += 8 * 1024) {
        SCOPED_TRACE(size);
        const SmallDisk disk(size);
        if (!disk.isMounted())
            GTEST_SKIP() << "cannot mount tmpfs here";
        ASSERT_TRUE(QDir().mkpath(disk.path() + QStringLiteral("/res_mods")));
        installAndCheck(disk.path(), installed);
        if (size < packSize) {
            EXPECT_EQ(installs, 0);
        }
    }
    EXPECT_GT(refusals, 40);
    EXPECT_GT(installs, 0); // the room asked for is not far above the room taken
}

// Over an installation whose settings the player changed: the room of the backups counts too.
// A file fills the disk up to the free room of each round.
TEST_F(InstallRoomTest, OverAnInstallationWithLessAndLessRoomLeft)
{
    const SmallDisk disk(4 * packSize);
    if (!disk.isMounted())
        GTEST_SKIP() << "cannot mount tmpfs here";
    const QString game = disk.path() + QStringLiteral("/game");
    ASSERT_TRUE(QDir().mkpath(game + QStringLiteral("/res_mods")));
    installAndCheck(game, shippedTree());
    ASSERT_EQ(installs, 1);
    const QString config = game + QLatin1Char('/') + kShippedModsTail + QStringLiteral("/mod_zarn.json");
    const QString skinLoader
        = game + QLatin1Char('/') + kShippedModsTail + QStringLiteral("/mod_zarn/skins/skinLoader.json");
    const QByteArray players = "// the player's\n" + shippedConfig();
    const QByteArray playersSkin = "// the player's\n" + shippedSkinLoader();
    QMap<QString, QByteArray> installed = shippedTree();
    installed.insert(kShippedModsTail + QStringLiteral("/mod_zarn.json.bak"), players);
    installed.insert(kShippedModsTail + QStringLiteral("/mod_zarn/skins/skinLoader.json.bak"), playersSkin);

    const QString filler = disk.path() + QStringLiteral("/filler");
    for (qint64 room = 4 * 1024; room < packSize + 128 * 1024; room += 8 * 1024) {
        SCOPED_TRACE(room);
        writeFile(config, players);
        writeFile(skinLoader, playersSkin);
        QFile::remove(config + QStringLiteral(".bak"));
        QFile::remove(skinLoader + QStringLiteral(".bak"));
        QFile::remove(filler);
        const qint64 fill = freeBytes(disk.path()) - room;
        if (fill > 0)
            writeFile(filler, QByteArray(fill, '\0'));
        installAndCheck(game, installed);
    }
    EXPECT_GT(refusals, 20);
    EXPECT_GT(installs, 1);
}

#endif

} // namespace
} // namespace zarn::test

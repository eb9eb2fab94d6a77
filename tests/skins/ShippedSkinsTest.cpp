/*
 * Checks the skins of the mod pack as they lie in the source tree, first as folders and files,
 * then by reading and saving them through the headless window. The first test needs no fixture;
 * the second copies the shipped files into the temporary game folder before it presses read.
 */
#include "SkinFixture.h"
#include "skins/SkinResources.h"

#include <QDir>

namespace zarn::test {
namespace {

QString shippedSkinsDir()
{
    return modpackDir() + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn/skins");
}

TEST(ShippedSkins, EverySkinHasItsThreeFilesAndAPreview)
{
    QStringList skins = QDir(shippedSkinsDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // This sort heeds letter case: digits, then capitals, then small letters, so ZZZ_OBSIDIAN
    // stands before cinder4410.
    skins.sort();
    EXPECT_EQ(skins,
        (QStringList {QStringLiteral("7haze"), QStringLiteral("Halcyon"), QStringLiteral("Juniper"),
            QStringLiteral("Saffron"), QStringLiteral("ZZZ_OBSIDIAN"), QStringLiteral("cinder4410"),
            QStringLiteral("default"), QStringLiteral("tundra_ice")}));
    for (const QString &skin : skins) {
        SCOPED_TRACE(skin.toStdString());
        for (const char *file : {"battleChat.json", "sessionStatistic.json", "systemMessages.json"})
            EXPECT_TRUE(
                QFileInfo(shippedSkinsDir() + QLatin1Char('/') + skin + QLatin1Char('/') + QString::fromLatin1(file))
                    .isFile())
                << file;
        // The lookup ignores letter case, which is how the folder cinder4410 finds CINDER4410.bmp.
        EXPECT_FALSE(previewResourcePath(skin).isEmpty());
    }
    const QByteArray font = readFile(shippedSkinsDir() + QStringLiteral("/7haze/ENIGMAU.TTF"));
    EXPECT_TRUE(font.startsWith(QByteArray("\x00\x01\x00\x00", 4)));
}

using ShippedSkinLoader = SkinFixture;

TEST_F(ShippedSkinLoader, SelectsDefaultAndSurvivesAReadAndSaveByteForByte)
{
    folder.installShippedFiles();
    read();
    EXPECT_EQ(skinList().items().size(), 8);
    EXPECT_EQ(skinList().selectedText(), QStringLiteral("default"));
    // Checked before the save, which adds a message of its own.
    EXPECT_EQ(services.messages, QStringList());
    save();
    EXPECT_EQ(folder.skinLoader(), shippedSkinLoader());
}

} // namespace
} // namespace zarn::test

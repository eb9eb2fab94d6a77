#include "TestSupport.h"
#include "skins/SkinResources.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

const QStringList kPreviewNames {QStringLiteral("7HAZE"), QStringLiteral("SAFFRON"), QStringLiteral("JUNIPER"),
    QStringLiteral("DEFAULT"), QStringLiteral("CINDER4410"), QStringLiteral("HALCYON"), QStringLiteral("TUNDRA_ICE"),
    QStringLiteral("ZZZ_OBSIDIAN")};

TEST(PreviewResources, FoundInAnyLetterCase)
{
    const struct {
        const char *name;
        const char *path;
    } cases[] = {
        {"7haze", ":/previews/7HAZE.bmp"},
        {"7HAZE", ":/previews/7HAZE.bmp"},
        {"Saffron", ":/previews/SAFFRON.bmp"},
        {"tundra_ice", ":/previews/TUNDRA_ICE.bmp"},
        {"zzz_Obsidian", ":/previews/ZZZ_OBSIDIAN.bmp"},
        {"default", ":/previews/DEFAULT.bmp"},
        {"", ""},
        {"mine", ""},
        {"7haze.bmp", ""},
        {"7HAZ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(previewResourcePath(QString::fromLatin1(c.name)), QString::fromLatin1(c.path)) << c.name;
}

quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Each preview is a 250 × 250 bitmap with a 256-colour palette, uncompressed, bottom row first.
TEST(PreviewResources, EveryPreviewIsAnEightBitBitmapOf250By250)
{
    QStringList embedded = QDir(QStringLiteral(":/previews")).entryList();
    QStringList expected;
    for (const QString &name : kPreviewNames)
        expected << name + QStringLiteral(".bmp");
    embedded.sort();
    expected.sort();
    EXPECT_EQ(embedded, expected);

    for (const QString &name : kPreviewNames) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bmp = readFile(previewResourcePath(name));
        ASSERT_EQ(bmp.size(), 14 + 64064);
        EXPECT_EQ(bmp.left(2), "BM");
        EXPECT_EQ(u32(bmp, 2), 14u + 64064u); // file size
        EXPECT_EQ(u32(bmp, 10), 14u + 40u + 1024u); // start of the pixels
        EXPECT_EQ(u32(bmp, 14), 40u); // information header size
        EXPECT_EQ(qint32(u32(bmp, 18)), 250); // width
        EXPECT_EQ(qint32(u32(bmp, 22)), 250); // height, positive: bottom row first
        EXPECT_EQ(u16(bmp, 26), 1); // planes
        EXPECT_EQ(u16(bmp, 28), 8); // bits per pixel
        EXPECT_EQ(u32(bmp, 30), 0u); // no compression
        EXPECT_EQ(u32(bmp, 34), 250u * 252u); // pixel bytes: rows padded to 252
        EXPECT_EQ(u32(bmp, 38), 3780u); // 96 dpi
        EXPECT_EQ(u32(bmp, 42), 3780u);
        const quint32 used = u32(bmp, 46);
        EXPECT_TRUE(used == 0 || used == 256) << used;

        // A picture, not a blank: the panel uses many colours of its palette.
        QSet<char> indexes;
        for (int i = 14 + 40 + 1024; i < bmp.size(); ++i)
            indexes.insert(bmp.at(i));
        EXPECT_GT(indexes.size(), 16);
    }
}

// The window shows the top-left 225 × 217 pixels of a preview: everything outside them is the
// backdrop's one colour, so that no part of the panel is cut off.
TEST(PreviewResources, EveryPreviewKeepsItsPanelWithinThePartTheWindowShows)
{
    constexpr int kShownWidth = 225, kShownHeight = 217, kSide = 250, kRowBytes = 252;
    for (const QString &name : kPreviewNames) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bmp = readFile(previewResourcePath(name));
        ASSERT_EQ(bmp.size(), 14 + 40 + 1024 + kSide * kRowBytes);
        // Bottom row first: picture row y is file row 249 - y.
        const auto pixel = [&bmp](int x, int y) { return bmp.at(14 + 40 + 1024 + (kSide - 1 - y) * kRowBytes + x); };
        const char backdrop = pixel(kSide - 1, kSide - 1);
        int outside = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if ((x >= kShownWidth || y >= kShownHeight) && pixel(x, y) != backdrop)
                    ++outside;
        EXPECT_EQ(outside, 0);
        // And the panel does reach into the corner the window shows.
        EXPECT_NE(pixel(kShownWidth / 2, kShownHeight / 2), backdrop);
    }
}

TEST(PreviewResources, EmbeddedPreviewsAreTheCommittedFiles)
{
    for (const QString &name : kPreviewNames) {
        const QString source = QStringLiteral(ZARN_SOURCE_MODPACK_DIR "/../previews/") + name + QStringLiteral(".bmp");
        EXPECT_EQ(readFile(previewResourcePath(name)), readFile(source)) << name.toStdString();
    }
}

TEST(PreviewResources, FolderIconIsAPng)
{
    const QByteArray icon = readFile(QStringLiteral(":/icons/folder.png"));
    EXPECT_TRUE(icon.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(qFromBigEndian<quint32>(icon.constData() + 16), 24u); // width
    EXPECT_EQ(qFromBigEndian<quint32>(icon.constData() + 20), 24u); // height
}

} // namespace
} // namespace zarn::test

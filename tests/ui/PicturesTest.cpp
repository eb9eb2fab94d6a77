// The program's own pictures are read by Qt's built-in readers, without a search through the image
// plugins: that search loads every plugin installed and shows in the window's start-up.
#include "ui/Pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn {
namespace {

TEST(PicturesTest, ReadsTheShippedPicturesAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Bytes that are no picture, and a real PNG under a name that calls it a bitmap.
    const QString garbage = dir.filePath(QStringLiteral("garbage.png"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    const QString misnamed = dir.filePath(QStringLiteral("misnamed.bmp"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(misnamed, "PNG"));

    const struct {
        QString path;
        QSize size; // empty: no picture
    } cases[] = {
        {QStringLiteral(":/icons/folder.png"), QSize(24, 24)},
        {QStringLiteral(":/previews/7HAZE.bmp"), QSize(250, 250)},
        {QStringLiteral(":/previews/ZZZ_OBSIDIAN.bmp"), QSize(250, 250)},
        {QStringLiteral(":/previews/NOSUCH.bmp"), QSize()},
        {dir.filePath(QStringLiteral("missing.png")), QSize()},
        {garbage, QSize()},
        {misnamed, QSize()},
        {QString(), QSize()},
    };
    for (const auto &c : cases) {
        const QPixmap picture = loadPicture(c.path);
        EXPECT_EQ(picture.isNull(), c.size.isEmpty()) << qPrintable(c.path);
        if (!c.size.isEmpty()) {
            EXPECT_EQ(picture.size(), c.size) << qPrintable(c.path);
        }
    }
}

// The folder button's picture is also kept as its bare pixels, which show the same picture.
TEST(PicturesTest, BarePixelsShowTheSamePictureAsThePng)
{
    const QImage png = loadPicture(QStringLiteral(":/icons/folder.png")).toImage();
    ASSERT_EQ(png.size(), QSize(24, 24));
    const struct {
        QString path;
        QSize size;
        bool shows;
    } cases[] = {
        {QStringLiteral(":/icons/folder.rgba"), QSize(24, 24), true},
        {QStringLiteral(":/icons/folder.rgba"), QSize(24, 23), false},
        {QStringLiteral(":/icons/folder.rgba"), QSize(), false},
        {QStringLiteral(":/icons/nosuch.rgba"), QSize(24, 24), false},
    };
    for (const auto &c : cases) {
        const QPixmap picture = loadPixels(c.path, c.size);
        EXPECT_EQ(!picture.isNull(), c.shows) << qPrintable(c.path) << ' ' << c.size.width() << 'x' << c.size.height();
    }
    const QImage pixels = loadPixels(QStringLiteral(":/icons/folder.rgba"), QSize(24, 24)).toImage();
    EXPECT_EQ(pixels.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
}

// The Windows programs carry a static Qt with no image plugins to load; here the loaded libraries are
// read from /proc.
#ifdef Q_OS_LINUX
// Which of Qt's image plugins this process has loaded, by the files it has mapped.
QStringList imagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList loaded;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            loaded << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    loaded.removeDuplicates();
    return loaded;
}

TEST(PicturesTest, LoadsNoImagePlugin)
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
    if (plugins.entryList(QDir::Files).isEmpty())
        GTEST_SKIP() << "no image plugins installed in " << qPrintable(plugins.path());
    if (!imagePluginsLoaded().isEmpty())
        GTEST_SKIP() << "an earlier test in this process loaded the image plugins";

    EXPECT_FALSE(loadPicture(QStringLiteral(":/icons/folder.png")).isNull());
    EXPECT_FALSE(loadPicture(QStringLiteral(":/previews/DEFAULT.bmp")).isNull());
    EXPECT_TRUE(imagePluginsLoaded().isEmpty()) << qPrintable(imagePluginsLoaded().join(QStringLiteral(", ")));

    // What the check would have caught: a reader left to guess loads them all.
    EXPECT_FALSE(QPixmap(QStringLiteral(":/icons/folder.png")).isNull());
    EXPECT_FALSE(imagePluginsLoaded().isEmpty());
}
#endif

} // namespace
} // namespace zarn

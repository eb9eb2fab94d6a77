#include "ui/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace zarn {

QPixmap loadPicture(const QString &path)
{
    // A reader left to guess the format first loads every image plugin installed, to ask each
    // whether it reads the file instead: several libraries and milliseconds at start-up.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap loadPixels(const QString &path, QSize size)
{
    QFile file(path);
    if (size.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pixels = file.readAll();
    constexpr int kBytesPerPixel = 4;
    if (pixels.size() != qsizetype(size.width()) * size.height() * kBytesPerPixel)
        return {};
    const QImage picture(reinterpret_cast<const uchar *>(pixels.constData()), size.width(), size.height(),
        size.width() * kBytesPerPixel, QImage::Format_RGBA8888);
    // A copy that owns its pixels: the pixmap may keep the image it is made from.
    return QPixmap::fromImage(picture.copy());
}

} // namespace zarn

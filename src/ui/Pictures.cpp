#include "ui/Pictures.h"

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
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace zarn

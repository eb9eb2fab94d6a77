#include "ui/Pictures.h"

#include <QFileInfo>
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

} // namespace zarn

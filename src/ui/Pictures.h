#pragma once

#include <QPixmap>
#include <QString>

namespace zarn {

// A picture of the program's own, read by the reader its name's suffix names (".png", ".bmp").
// Only formats that Qt reads by itself are asked for, so no image plugin is searched for or loaded
// on the way; an empty pixmap when the file is missing or unreadable.
QPixmap loadPicture(const QString &path);

} // namespace zarn

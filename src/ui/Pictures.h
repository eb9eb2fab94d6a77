#pragma once

#include <QPixmap>
#include <QString>

namespace zarn {

// A picture of the program's own, read by the reader its name's suffix names (".png", ".bmp").
// Only formats that Qt reads by itself are asked for, so no image plugin is searched for or loaded
// on the way; an empty pixmap when the file is missing or unreadable.
QPixmap loadPicture(const QString &path);

// A picture stored as its bare pixels (red, green, blue and alpha, a byte each, row by row) of the
// given size, which needs no reader at all: the first reader a process makes goes through the image
// plugins' descriptions first. An empty pixmap when the file is missing or not of that size.
QPixmap loadPixels(const QString &path, QSize size);

} // namespace zarn

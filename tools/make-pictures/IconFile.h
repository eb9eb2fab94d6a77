#pragma once

#include <QByteArray>
#include <QList>

#include <QImage>

namespace zarn::pictures {

// The bytes of a Windows icon file holding each picture as one PNG-compressed image (square, 1 to
// 256 pixels), as the program's resources and Explorer take it since Windows Vista.
QByteArray iconFile(const QList<QImage> &pictures);

} // namespace zarn::pictures

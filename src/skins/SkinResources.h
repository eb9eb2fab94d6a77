#pragma once

#include <QString>

namespace zarn {

// The resource path of the preview picture of a skin (letter case of the name ignored), or empty.
QString previewResourcePath(const QString &skinName);

// Makes a font file usable by other programs of the user; does nothing when the file is missing or
// is no font.
void installUserFont(const QString &fontPath);

} // namespace zarn

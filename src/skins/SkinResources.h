#pragma once

#include <QString>

namespace zarn {

// The resource path of the preview picture of a skin (letter case of the name ignored), or empty.
QString previewResourcePath(const QString &skinName);

// Makes a font file usable by other programs of the user (registered with the system on Windows,
// copied into the user's font folder elsewhere). Does nothing and returns false when the file is
// missing or is no font; returns true when the font is registered.
bool installUserFont(const QString &fontPath);

} // namespace zarn

#include "ui/WindowFont.h"

#include <QStringList>

namespace zarn {

QFont windowFont()
{
    // The layout was drawn for "MS Sans Serif" at 11 pixels, which Windows (and a Wine prefix with
    // the system fonts) has. Elsewhere Liberation Sans, with Arial's widths, is the closest free face
    // with Cyrillic; sizing in pixels keeps the layout independent of the screen's dpi setting.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace zarn

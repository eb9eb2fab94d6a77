#include "ui/WindowFont.h"

namespace zarn {

QFont windowFont()
{
    // The layout was drawn for an 8 point (11 pixel) bitmap sans serif at 96 dpi. Liberation Sans,
    // with Arial's widths, is the closest free face with Cyrillic; sizing in pixels keeps the layout
    // independent of the screen's dpi setting.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace zarn

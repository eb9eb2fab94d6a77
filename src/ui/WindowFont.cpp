#include "ui/WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace zarn {

QFont windowFont()
{
    // The layout was drawn for "MS Sans Serif" at 11 pixels, which Windows (and a Wine prefix with
    // the system fonts) has. Elsewhere Liberation Sans, with Arial's widths, is the closest free face
    // with Cyrillic; sizing in pixels keeps the layout independent of the screen's dpi setting.
    // Only the face the system has is named: a missing first family sends every face loaded (each
    // weight, each script) through the font system's fallback search for it first.
    const QString classic = QStringLiteral("MS Sans Serif");
    QFont font;
    font.setFamilies({QFontDatabase::families().contains(classic) ? classic : QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace zarn

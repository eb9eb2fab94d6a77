#pragma once

#include "SkinThemes.h"

#include <QImage>

namespace zarn::pictures {

// The session-statistics panel as a skin draws it: a 250 × 250 picture whose panel lies within the
// top-left 225 × 217 pixels, the part the window shows.
QImage statisticsPanel(const SkinTheme &theme);

// The picture of the folder button: an open yellow folder, 24 × 24 pixels with transparency.
QImage folderIcon();

// The program's icon at one size (square): a dark-green shield with a gold "Z" and a gear rim, the
// sign of the settings of the zarn pack.
QImage programIcon(int size);

} // namespace zarn::pictures

#pragma once

#include "SkinThemes.h"

#include <QImage>

namespace zarn::pictures {

// The session-statistics panel as a skin draws it, 250 × 250 pixels.
QImage statisticsPanel(const SkinTheme &theme);

// The picture of the folder button: an open yellow folder, 24 × 24 pixels with transparency.
QImage folderIcon();

} // namespace zarn::pictures

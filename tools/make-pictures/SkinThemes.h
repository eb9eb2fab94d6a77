#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace zarn::pictures {

// How one statistics skin looks: its colours, type face and frame.
struct SkinTheme {
    QString resourceName; // the preview's name: the skin folder's name in upper case
    QColor backdrop; // around the panel
    QColor panel;
    QColor stripe; // every other row
    QColor headerTop, headerBottom;
    QColor title;
    QColor label;
    QColor value;
    QColor good, bad;
    QColor frame;
    QString family;
    int cornerRadius;
};

const std::vector<SkinTheme> &skinThemes();

} // namespace zarn::pictures

/*
 * Adjusts two tab spacings and the text area of drop-down lists, and passes other requests on to
 * the base style.
 */
#include "ui/ClassicMetricsStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOptionComplex>

#include <algorithm>

namespace zarn {

// The application owns the style as its child. The QPointer turns null when that child is deleted,
// so a later call makes a new one instead of returning a dangling pointer.
ClassicMetricsStyle *ClassicMetricsStyle::instance()
{
    static QPointer<ClassicMetricsStyle> style;
    if (!style) {
        style = new ClassicMetricsStyle;
        style->setParent(qApp);
    }
    return style;
}

int ClassicMetricsStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_TabBarTabHSpace:
        return 8;
    case PM_TabBarTabVSpace:
        return 8;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect ClassicMetricsStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex *option, SubControl part, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField) {
        // With an arrow area from x 50 to 69, the centre is 59 and the text may reach 53. The
        // maximum keeps a field that is already wider.
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        // Up to a few pixels before the arrow's glyph, which sits in the middle of its area.
        if (arrow.isValid() && option->direction == Qt::LeftToRight)
            rect.setRight(std::max(rect.right(), arrow.center().x() - 6));
    }
    return rect;
}

} // namespace zarn

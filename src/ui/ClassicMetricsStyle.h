#pragma once

#include <QProxyStyle>

namespace zarn {

// The application's style with a few measures of the classic controls the layout was drawn for:
// tabs as narrow as a classic page control draws them, so that all eight captions fit the 534
// pixels of the page control in one row, and a drop-down list whose text reaches up to its arrow,
// so that "medium2" shows whole in a list 70 pixels wide.
class ClassicMetricsStyle : public QProxyStyle {
public:
    // One style for every widget that uses it, living as long as the application.
    static ClassicMetricsStyle *instance();

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
        const QWidget *widget = nullptr) const override;
};

} // namespace zarn

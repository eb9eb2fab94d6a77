#include "ui/WideDropDown.h"

#include <QAbstractItemView>
#include <QStyle>

#include <algorithm>

namespace zarn {

void WideDropDown::showPopup()
{
    int widest = 0;
    const QFontMetrics metrics = view()->fontMetrics();
    for (int item = 0; item < count(); ++item)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(item)));
    // The row's text margins, the list's frame, and the scroll bar when the items need one.
    const int margins = 2 * (view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) + 1);
    const int frame = 2 * view()->frameWidth() + 4;
    const bool scrolls = count() > maxVisibleItems();
    const int scrollBar = scrolls ? view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()) : 0;
    view()->setMinimumWidth(widest + margins + frame + scrollBar);
    QComboBox::showPopup();
}

} // namespace zarn

#pragma once

#include <QStyledItemDelegate>

namespace zarn {

// The rows of an open drop-down list are 13 pixels high, as in the lists the layout was drawn with.
class ListRowDelegate final : public QStyledItemDelegate {
public:
    static constexpr int kRowHeight = 13;
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace zarn

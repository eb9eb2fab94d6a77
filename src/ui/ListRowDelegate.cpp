/*
 * Gives rows a fixed height while keeping the standard delegate's width for them.
 */
#include "ui/ListRowDelegate.h"

namespace zarn {

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}

} // namespace zarn

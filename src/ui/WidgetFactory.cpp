#include "ui/WidgetFactory.h"

#include "ui/ClassicMetricsStyle.h"
#include "ui/ListRowDelegate.h"
#include "ui/Pictures.h"
#include "ui/WideDropDown.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace zarn {

namespace {

const QString kFolderIcon = QStringLiteral(":/icons/folder.rgba");
constexpr QSize kFolderIconSize(24, 24);

// One metrics object per font serves every caption measured in it: a size hint would cost each
// widget a polish, a style pass and a text layout of its own.
const QFontMetrics &captionMetrics(const QFont &font)
{
    static QHash<QString, QFontMetrics> metrics;
    const QString key = font.key();
    auto found = metrics.constFind(key);
    if (found == metrics.cend())
        found = metrics.insert(key, QFontMetrics(font));
    return *found;
}

// The width a label's size hint gives its plain caption.
int labelWidth(const QFont &font, const QString &caption)
{
    return captionMetrics(font).boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, caption).width();
}

// The width a check box's size hint gives it in a font: the caption as the style sets it, the box
// and the gap before the text.
int checkBoxWidth(const QCheckBox *box, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.iconSize = box->iconSize();
    const QSize text
        = box->style()->itemTextRect(captionMetrics(font), QRect(), Qt::TextShowMnemonic, false, option.text).size();
    return box->style()->sizeFromContents(QStyle::CT_CheckBox, &option, text, box).width();
}

// The layout was measured in a narrower font than any free one. A label grows to its caption, as
// labels that size themselves do; a check box caption a few pixels too wide is set a little
// tighter instead of being cut, since the box must keep its place and size.
void fitCaption(QWidget *widget, const ControlEntry &entry)
{
    if (entry.kind == ControlKind::Label) {
        const int width = labelWidth(widget->font(), entry.caption);
        if (width > entry.width)
            widget->resize(width, entry.height);
        return;
    }
    const auto *box = qobject_cast<QCheckBox *>(widget);
    if (!box)
        return;
    QFont font = box->font();
    if (checkBoxWidth(box, font) <= entry.width)
        return;
    for (qreal spacing = -0.1; spacing > -0.65; spacing -= 0.1) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (checkBoxWidth(box, font) <= entry.width)
            break;
    }
    widget->setFont(font);
}

QWidget *makeLabel(const ControlEntry &entry, QWidget *parent)
{
    auto *label = new QLabel(entry.caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget *makeMemo(const ControlEntry &entry, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setTabChangesFocus(true);
    memo->setReadOnly(entry.readOnly);
    if (entry.id == ControlId::helpBox) {
        // The help box wraps its lines and has no scroll bars.
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    if (entry.tabOrder < 0)
        memo->setFocusPolicy(Qt::NoFocus); // a memo out of the tab order takes no keyboard input
    return memo;
}

QWidget *makePictureButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    const QPixmap folder = loadPixels(kFolderIcon, kFolderIconSize);
    button->setIcon(folder.isNull() ? button->style()->standardIcon(QStyle::SP_DirOpenIcon) : QIcon(folder));
    button->setIconSize(QSize(18, 18));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QWidget *makePanel(QWidget *parent)
{
    auto *panel = new QLabel(texts::signature, parent);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    // The panel hides what lies under it.
    panel->setAutoFillBackground(true);
    return panel;
}

QWidget *makeImage(QWidget *parent)
{
    // Shows its picture unscaled from the top-left corner; the widget's edges cut off the rest.
    auto *image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(false);
    return image;
}

QWidget *makePageControl(QWidget *parent)
{
    auto *pages = new QTabWidget(parent);
    pages->tabBar()->setStyle(ClassicMetricsStyle::instance());
    pages->tabBar()->setExpanding(false);
    return pages;
}

QWidget *makeWidget(const ControlEntry &entry, QWidget *parent)
{
    switch (entry.kind) {
    case ControlKind::PageControl:
        return makePageControl(parent);
    case ControlKind::TabSheet: {
        auto *page = new QWidget;
        if (auto *pages = qobject_cast<QTabWidget *>(parent))
            pages->addTab(page, entry.caption);
        return page;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(entry.caption, parent);
    case ControlKind::ComboBox: {
        auto *list = new WideDropDown(parent);
        list->setEditable(false);
        list->setStyle(ClassicMetricsStyle::instance());
        list->setItemDelegate(new ListRowDelegate(list));
        return list;
    }
    case ControlKind::Edit:
        return new QLineEdit(entry.text, parent);
    case ControlKind::Label:
        return makeLabel(entry, parent);
    case ControlKind::Memo:
        return makeMemo(entry, parent);
    case ControlKind::Button:
        return new QPushButton(entry.caption, parent);
    case ControlKind::PictureButton:
        return makePictureButton(parent);
    case ControlKind::Image:
        return makeImage(parent);
    case ControlKind::Panel:
        return makePanel(parent);
    }
    return new QWidget(parent);
}

} // namespace

QWidget *createControlWidget(const ControlEntry &entry, QWidget *parent)
{
    QWidget *widget = makeWidget(entry, parent);
    widget->setObjectName(entry.name);
    if (entry.kind != ControlKind::TabSheet)
        widget->setGeometry(entry.x, entry.y, entry.width, entry.height);
    if (entry.tooltip && !entry.hint.isEmpty())
        widget->setToolTip(entry.hint);
    if (entry.bold) {
        QFont bold;
        bold.setBold(true);
        widget->setFont(bold);
    }
    fitCaption(widget, entry);
    return widget;
}

} // namespace zarn

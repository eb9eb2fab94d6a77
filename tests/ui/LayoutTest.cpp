// The window as built from the control table: size, frame, places, fonts and captions that fit.
#include "WindowTestSupport.h"
#include "settings/ControlTable.h"
#include "settings/SettingsForm.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace zarn {
namespace {

using LayoutTest = test::WindowTest;

TEST_F(LayoutTest, WindowIsFixedWithCloseButtonOnly)
{
    EXPECT_EQ(window.windowTitle(), texts::windowCaption);
    EXPECT_EQ(window.size(), QSize(854, 290));
    EXPECT_EQ(window.minimumSize(), QSize(854, 290));
    EXPECT_EQ(window.maximumSize(), QSize(854, 290));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(LayoutTest, EveryControlHasItsPlaceAndName)
{
    for (const ControlSpec &spec : controlTable()) {
        SCOPED_TRACE(spec.name.toStdString());
        QWidget *w = window.controlWidget(spec.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), spec.name);
        if (spec.kind == ControlKind::Label) {
            // A label may grow to the right to show its caption whole.
            EXPECT_EQ(w->pos(), QPoint(spec.x, spec.y));
            EXPECT_EQ(w->height(), spec.height);
            EXPECT_GE(w->width(), spec.width);
            EXPECT_LE(w->width(), spec.width + 4);
        } else if (spec.kind != ControlKind::TabSheet) {
            EXPECT_EQ(w->geometry(), QRect(spec.x, spec.y, spec.width, spec.height));
        }
    }
    auto *pages = qobject_cast<QTabWidget *>(widget("PageControl1"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 8);
    EXPECT_EQ(widget("zoomXSteps7")->parentWidget(), widget("TabSheet1"));
    EXPECT_EQ(widget("zoomXSteps7")->geometry(), QRect(40, 72, 25, 21));
    EXPECT_EQ(widget("Image1")->parentWidget(), widget("TabSheet8"));
}

// The captions were laid out for a narrower bitmap font; every one must still show whole.
TEST_F(LayoutTest, EveryCaptionFitsItsControl)
{
    window.show();
    for (const ControlSpec &spec : controlTable()) {
        SCOPED_TRACE(spec.name.toStdString());
        QWidget *w = window.controlWidget(spec.name);
        if (spec.kind == ControlKind::CheckBox || spec.kind == ControlKind::Label) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << spec.caption.toStdString();
        }
        if (spec.kind == ControlKind::Button) {
            EXPECT_LE(w->fontMetrics().horizontalAdvance(spec.caption) + 8, spec.width);
        }
        if (auto *list = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field
                = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (const QString &item : spec.items)
                EXPECT_LE(list->fontMetrics().horizontalAdvance(item) + 2, field.width()) << item.toStdString();
        }
    }
    auto *pages = qobject_cast<QTabWidget *>(widget("PageControl1"));
    const QRect last = pages->tabBar()->tabRect(7);
    EXPECT_LE(last.right(), pages->width()) << "all eight tabs show in one row";
}

} // namespace
} // namespace zarn

// The window as built from the control table: size, frame, places, fonts and captions that fit.
#include "WindowTestSupport.h"
#include "settings/ControlTable.h"
#include "settings/SettingsForm.h"
#include "ui/MainWindow.h"
#include "ui/WindowFont.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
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
    // Equal minimum and maximum sizes are what keep the window from being resized.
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
    for (const ControlEntry &entry : controlTable()) {
        SCOPED_TRACE(entry.name.toStdString());
        // Asking for a widget also makes its page if that has not been shown yet, so the loop
        // reaches the controls of the later tabs too.
        QWidget *w = window.controlWidget(entry.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), entry.name);
        if (entry.kind == ControlKind::Label) {
            // A label may grow to the right to show its caption whole.
            EXPECT_EQ(w->pos(), QPoint(entry.x, entry.y));
            EXPECT_EQ(w->height(), entry.height);
            EXPECT_GE(w->width(), entry.width);
            // The growth is held to 4 pixels: a label 50 wide in the table may be 50 to 54 wide
            // here.
            EXPECT_LE(w->width(), entry.width + 4);
        } else if (entry.kind != ControlKind::TabSheet) {
            // Other controls must match the table exactly. Tab pages are left out because the tab
            // widget places them itself.
            EXPECT_EQ(w->geometry(), QRect(entry.x, entry.y, entry.width, entry.height));
        }
    }
    auto *pages = qobject_cast<QTabWidget *>(widget(ControlId::settingsPages));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 8);
    EXPECT_EQ(widget(ControlId::zoomXSteps7)->parentWidget(), widget(ControlId::zoomPage));
    // These numbers are written out instead of being taken from the table, so that a slip in the
    // table shows as well.
    EXPECT_EQ(widget(ControlId::zoomXSteps7)->geometry(), QRect(40, 72, 25, 21));
    EXPECT_EQ(widget(ControlId::skinPreview)->parentWidget(), widget(ControlId::statisticsPage));
}

TEST_F(LayoutTest, WindowFontIsTheClassicOneOrItsFreeStandIn)
{
    // QFontInfo tells which font is really used after matching, where QFont would just repeat the
    // one asked for.
    const QFontInfo font(windowFont());
    // The expected family depends on the fonts installed on the machine that runs the test.
    const bool classic = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.family(), classic ? QStringLiteral("MS Sans Serif") : QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(widget(ControlId::arcadeDistanceLabel)->font()).family(), font.family());
}

TEST_F(LayoutTest, OpenListsHaveRowsThirteenPixelsHigh)
{
    for (const ControlEntry &entry : controlTable()) {
        // A list without items in the table has no first row to measure; sizeHintForRow() would
        // give -1.
        if (entry.kind != ControlKind::ComboBox || entry.items.isEmpty())
            continue;
        auto *list = qobject_cast<QComboBox *>(window.controlWidget(entry.id));
        ASSERT_NE(list, nullptr) << entry.name.toStdString();
        EXPECT_EQ(list->view()->sizeHintForRow(0), 13) << entry.name.toStdString();
    }
}

// The captions were laid out for a narrower bitmap font; every one must still show whole.
TEST_F(LayoutTest, EveryCaptionFitsItsControl)
{
    // The window is shown first so that the tab bar is laid out before its tabs are measured.
    window.show();
    for (const ControlEntry &entry : controlTable()) {
        SCOPED_TRACE(entry.name.toStdString());
        QWidget *w = window.controlWidget(entry.id);
        if (entry.kind == ControlKind::CheckBox || entry.kind == ControlKind::Label) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << entry.caption.toStdString();
        }
        if (entry.kind == ControlKind::Button) {
            // Keeps 8 pixels free beside the text: a button 75 wide takes a caption of up to 67.
            EXPECT_LE(w->fontMetrics().horizontalAdvance(entry.caption) + 8, entry.width);
        }
        if (auto *list = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox option;
            // Gives the option the list's rectangle and state, from which the style works out the
            // field's place.
            option.initFrom(list);
            // The edit field is what the arrow button and the frame leave for the text, so items
            // are measured against it and not against the full width.
            const QRect field
                = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (const QString &item : entry.items)
                EXPECT_LE(list->fontMetrics().horizontalAdvance(item) + 2, field.width()) << item.toStdString();
        }
    }
    auto *pages = qobject_cast<QTabWidget *>(widget(ControlId::settingsPages));
    // Index 7 is the last of the eight tabs; if its right edge lies within the widget, the ones
    // before it do too.
    const QRect last = pages->tabBar()->tabRect(7);
    EXPECT_LE(last.right(), pages->width()) << "all eight tabs show in one row";
}

} // namespace
} // namespace zarn

// What the window shows before the user does anything: states, tooltips, tab order, help box.
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace zarn::test {
namespace {

using StartStateTest = WindowTest;

// Compares each widget, as well as the model behind it, with its row in the control table before
// any user action. The literal checks after the loop do not go through the table, so they also
// catch a wrong value in the table itself.
TEST_F(StartStateTest, EveryControlStartsAsTheTableSays)
{
    for (const ControlEntry &entry : controlTable()) {
        SCOPED_TRACE(entry.name.toStdString());
        QWidget *w = window.controlWidget(entry.id);
        // isEnabledTo looks at the widget and its parents below the window, so a control on a
        // disabled parent counts as disabled whatever the state of the window itself.
        EXPECT_EQ(w->isEnabledTo(&window), entry.startsEnabled);
        // qobject_cast gives null for a widget of another class, so each block applies only to the
        // controls that have such a property.
        if (auto *box = qobject_cast<QCheckBox *>(w)) {
            EXPECT_FALSE(box->isChecked());
            EXPECT_EQ(box->text(), entry.caption);
        }
        if (auto *list = qobject_cast<QComboBox *>(w)) {
            EXPECT_FALSE(list->isEditable());
            EXPECT_EQ(list->count(), entry.items.size());
            EXPECT_EQ(list->currentIndex(), entry.initialIndex);
        }
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            EXPECT_EQ(edit->text(), entry.text);
        }
        EXPECT_TRUE(widgetShowsModel(w, form().control(entry.id)));
    }
    EXPECT_EQ(widget<QLineEdit>(ControlId::gameFolderEdit)->text(), QStringLiteral("C:\\Games\\World_of_Tanks\\"));
    EXPECT_EQ(widget<QComboBox>(ControlId::sixthSenseDurationSeconds)->currentText(), QStringLiteral("2"));
    EXPECT_FALSE(widget(ControlId::saveButton)->isEnabled());
    EXPECT_TRUE(widget(ControlId::readButton)->isEnabled());
    EXPECT_TRUE(widget<QPlainTextEdit>(ControlId::focusSink)->isReadOnly());
    EXPECT_TRUE(widget<QPlainTextEdit>(ControlId::focusSink)->toPlainText().isEmpty());
    // NoFocus keeps this control out of reach of both the Tab key and a click.
    EXPECT_EQ(widget(ControlId::offWindowMemo)->focusPolicy(), Qt::NoFocus);
}

TEST_F(StartStateTest, OpensOnTheFirstTabWithTheInitialHelp)
{
    EXPECT_EQ(widget<QTabWidget>(ControlId::settingsPages)->currentIndex(), 0);
    EXPECT_EQ(widget<QPlainTextEdit>(ControlId::helpBox)->toPlainText(), texts::initialHelp);
}

// The window is shown so that the tab bar is laid out and the click has a real rectangle to hit.
// Another control's hint is put into the help box first, so the text checked at the end can only
// come from the tab change. The click on tab 2 must reach the widget and the model alike.
TEST_F(StartStateTest, UserTabChangeShowsTheTabHelp)
{
    auto *pages = widget<QTabWidget>(ControlId::settingsPages);
    window.show();
    form().showHelp(model(ControlId::battleChat).hint());
    mouseTap(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(2).center());
    EXPECT_EQ(pages->currentIndex(), 2);
    EXPECT_EQ(model(ControlId::settingsPages).itemIndex(), 2);
    EXPECT_EQ(widget<QPlainTextEdit>(ControlId::helpBox)->toPlainText(), texts::tabChangeHelp);
}

// A hint and a tooltip are separate things: noBinoculars has a hint but shows no tooltip. The loop
// states the rule for the whole table: the hint becomes the tooltip only where the entry's tooltip
// flag is set.
TEST_F(StartStateTest, TooltipsFollowTheHints)
{
    EXPECT_TRUE(widget(ControlId::noBinoculars)->toolTip().isEmpty());
    EXPECT_FALSE(model(ControlId::noBinoculars).hint().isEmpty());
    EXPECT_EQ(widget(ControlId::sixthSenseTenthsLabel)->toolTip(), controlEntry(ControlId::sixthSenseTenthsLabel).hint);
    EXPECT_TRUE(widget(ControlId::showBattleRibbons)->toolTip().isEmpty());
    for (const ControlEntry &entry : controlTable()) {
        SCOPED_TRACE(entry.name.toStdString());
        EXPECT_EQ(window.controlWidget(entry.id)->toolTip(), entry.tooltip ? entry.hint : QString());
    }
}

// The names of the table's controls in the order the Tab key visits them, from readButton round.
QStringList focusChainNames(MainWindow &window)
{
    // Qt's focus chain is a ring, so the walk ends when it comes back to the read button. The body
    // runs before the test, as the start would otherwise end the loop at once.
    QStringList names;
    QWidget *start = window.controlWidget(ControlId::readButton);
    QWidget *w = start;
    do {
        QString name = w->objectName();
        // The tab bar is a child widget of the page control with a name that is not in the table,
        // so it is counted under the page control's name.
        if (qobject_cast<QTabBar *>(w) && w->parentWidget() == window.controlWidget(ControlId::settingsPages))
            name = QStringLiteral("settingsPages");
        const ControlEntry *entry = controlEntryNamed(name);
        // Leaves out Qt's inner widgets and controls the Tab key skips. The last condition keeps
        // one entry where the page control and its tab bar yield the same name.
        if (entry && (w->focusPolicy() & Qt::TabFocus) && !names.contains(name))
            names << name;
        w = w->nextInFocusChain();
    } while (w != start);
    return names;
}

// Gives the expected order among the children of one parent; nullopt selects the controls that
// have none. A negative tabOrder marks a control that is no stop, and the stable sort leaves equal
// numbers in table order.
QStringList tableTabOrder(std::optional<ControlId> parent)
{
    std::vector<const ControlEntry *> stops;
    for (const ControlEntry &entry : controlTable())
        if (entry.parentId == parent && entry.tabOrder >= 0)
            stops.push_back(&entry);
    std::stable_sort(stops.begin(), stops.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
    QStringList names;
    for (const ControlEntry *entry : stops)
        names << entry->name;
    return names;
}

// How the tab pages, which are made when first needed, came to be made before the chain is read.
enum class PagesMade { AskedForInTableOrder, ShownFromTheLastToTheFirst };

// Runs the same test once for each way of making the pages, since the order of creation must not
// show in the Tab order.
class TabOrderTest : public WindowTest, public ::testing::WithParamInterface<PagesMade> { };

TEST_P(TabOrderTest, TabKeyFollowsTheTabOrderOfEachParent)
{
    // Either branch has to make all the pages before the chain is read, or the controls of an
    // unmade page would be absent from it.
    if (GetParam() == PagesMade::AskedForInTableOrder) {
        for (const ControlEntry &entry : controlTable())
            window.controlWidget(entry.id);
    } else {
        window.show();
        // Counts down from 7 to 0, so the pages are shown in the reverse of their order.
        for (int page = 7; page >= 0; --page)
            model(ControlId::settingsPages).setItemIndex(page);
    }
    const QStringList chain = focusChainNames(window);
    // Picks one parent's controls out of the chain without changing their order. The lookup cannot
    // give null here, because focusChainNames keeps only names it found in the table.
    auto childrenOf = [&chain](std::optional<ControlId> parent) {
        QStringList names;
        for (const QString &name : chain)
            if (controlEntryNamed(name)->parentId == parent)
                names << name;
        return names;
    };
    EXPECT_EQ(childrenOf(std::nullopt), tableTabOrder(std::nullopt));
    int pages = 0;
    for (const ControlEntry &sheet : controlTable()) {
        if (sheet.kind != ControlKind::TabSheet)
            continue;
        SCOPED_TRACE(sheet.name.toStdString());
        ++pages;
        const QStringList stops = tableTabOrder(sheet.id);
        EXPECT_FALSE(stops.isEmpty());
        EXPECT_EQ(childrenOf(sheet.id), stops);
    }
    // Guards the loop above, which would pass without checking anything if the table held no tab
    // sheets.
    EXPECT_EQ(pages, 8);
    // The pages' controls follow the page control.
    const qsizetype pagesAt = chain.indexOf(QStringLiteral("settingsPages"));
    ASSERT_GE(pagesAt, 0);
    EXPECT_EQ(chain.value(pagesAt + 1), QStringLiteral("scrollSensitivity"));
    // Takes the 20 names starting at zoomXSteps1, which must run on to zoomXSteps20 with nothing
    // in between. value() gives an empty string past the end, so a short list fails the comparison
    // instead of reading out of range.
    const QStringList steps = chain.mid(chain.indexOf(QStringLiteral("zoomXSteps1")), 20);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(steps.value(n - 1), QStringLiteral("zoomXSteps%1").arg(n));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrderTest, ::testing::Values(PagesMade::AskedForInTableOrder, PagesMade::ShownFromTheLastToTheFirst));

} // namespace
} // namespace zarn::test

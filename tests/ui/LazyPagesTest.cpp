// The tab pages that are not shown at the start are made when first shown or asked for; a page made
// late looks and behaves as if it had been there from the start.
#include "TestSupport.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace zarn::test {
namespace {

using LazyPagesTest = WindowTest;

QStringList pageNames()
{
    QStringList pages;
    for (const ControlEntry &entry : controlTable())
        if (entry.kind == ControlKind::TabSheet)
            pages << entry.name;
    return pages;
}

// The table's controls on one page.
std::vector<const ControlEntry *> controlsOf(const QString &page)
{
    std::vector<const ControlEntry *> controls;
    for (const ControlEntry &entry : controlTable())
        if (entry.parentId && controlName(*entry.parentId) == page)
            controls.push_back(&entry);
    return controls;
}

// The widgets made so far on a page, without asking the window for any.
qsizetype widgetsOn(const MainWindow &window, const QString &page)
{
    const auto *pages = window.findChild<QTabWidget *>(QStringLiteral("settingsPages"));
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->objectName() == page)
            return pages->widget(i)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size();
    return -1;
}

TEST_F(LazyPagesTest, OnlyThePageShownAtTheStartIsMade)
{
    const QStringList pages = pageNames();
    ASSERT_EQ(pages.size(), 8);
    EXPECT_EQ(widgetsOn(window, pages[0]), qsizetype(controlsOf(pages[0]).size()));
    for (int i = 1; i < pages.size(); ++i)
        EXPECT_EQ(widgetsOn(window, pages[i]), 0) << pages[i].toStdString();
}

// How a page comes to be shown for the first time.
enum class Turn { TabClick, KeyboardTab, ByTheProgram };

class PageTurnTest : public WindowTest, public ::testing::WithParamInterface<Turn> {
protected:
    GameFolderFixture folder;
};

// After a read the controls of every page have values and are enabled, while pages two to eight
// have no widgets yet; turning to a page must show all of that.
TEST_P(PageTurnTest, APageShownLateShowsTheStateReachedMeanwhile)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    folder.installShippedFiles();
    model(ControlId::gameFolderEdit).setText(folder.fieldText());
    form().userPress(model(ControlId::readButton));
    ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(model(ControlId::saveButton).isEnabled());
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("settingsPages"));
    const int target = 4;
    const QString page = pages->widget(target)->objectName();
    ASSERT_EQ(widgetsOn(window, page), 0);

    switch (GetParam()) {
    case Turn::TabClick:
        mouseTap(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(target).center());
        break;
    case Turn::KeyboardTab:
        pages->tabBar()->setFocus();
        for (int i = 0; i < target; ++i)
            keyTap(pages->tabBar(), Qt::Key_Right);
        break;
    case Turn::ByTheProgram:
        model(ControlId::settingsPages).setItemIndex(target);
        break;
    }
    ASSERT_EQ(pages->currentIndex(), target);
    ASSERT_EQ(widgetsOn(window, page), qsizetype(controlsOf(page).size()));
    int enabled = 0;
    for (const ControlEntry *entry : controlsOf(page)) {
        QWidget *w = window.findChild<QWidget *>(entry->name);
        ASSERT_NE(w, nullptr) << entry->name.toStdString();
        EXPECT_TRUE(w->isVisible()) << entry->name.toStdString();
        EXPECT_TRUE(widgetShowsModel(w, model(entry->id)));
        enabled += w->isEnabled();
    }
    EXPECT_GT(enabled, 0);
}

INSTANTIATE_TEST_SUITE_P(Turns, PageTurnTest, ::testing::Values(Turn::TabClick, Turn::KeyboardTab, Turn::ByTheProgram));

TEST_F(LazyPagesTest, AControlOfAPageNotShownYetReachesTheModelOnce)
{
    Control &box = model(ControlId::battleChat);
    box.setEnabled(true);
    int runs = 0;
    box.clicked = [&runs] { ++runs; };
    auto *w = widget<QCheckBox>(ControlId::battleChat);
    ASSERT_NE(w, nullptr);
    mouseTap(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(w->isChecked());
}

// The form may move the focus to any control; one on a page not made yet gets its widget then.
TEST_F(LazyPagesTest, FocusSentByTheFormToAControlOfAPageNotMadeYetMakesThePage)
{
    const QString page = controlName(*controlEntry(ControlId::battleChat).parentId);
    ASSERT_EQ(widgetsOn(window, page), 0);
    form().focusObserver(model(ControlId::battleChat));
    EXPECT_EQ(widgetsOn(window, page), qsizetype(controlsOf(page).size()));
    EXPECT_TRUE(
        widgetShowsModel(window.findChild<QWidget *>(QStringLiteral("battleChat")), model(ControlId::battleChat)));
}

} // namespace
} // namespace zarn::test

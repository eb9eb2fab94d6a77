// What the window tells and offers without being asked: the folder its values come from in the
// title, the menu's keys shown and working anywhere in the window, Ctrl+S.
#include "TestSupport.h"
#include "WindowTestSupport.h"

#include "document/GamePaths.h"
#include "settings/Messages.h"
#include "ui/ProfileMenu.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <set>

namespace zarn::test {
namespace {

class WindowWays : public WindowTest {
protected:
    void SetUp() override
    {
        folder.installShippedFiles();
        model(C::gameFolderEdit).setText(folder.fieldText());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void press(QWidget *at, Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(at, key, modifiers); }

    GameFolder folder;
};

TEST_F(WindowWays, TheTitleNamesTheFolderReadAndCtrlSSavesTheFieldBeingTyped)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Настройка ZARN"));
    mouseTap(widget(C::readButton), Qt::LeftButton);
    ASSERT_TRUE(form().hasReadDocument());
    const QString title = QString::fromUtf8("Настройка ZARN — ") + normalGameFolder(folder.fieldText());
    EXPECT_EQ(window.windowTitle(), title);
    // The field may name another folder by now; the values on screen are still the first one's.
    model(C::gameFolderEdit).setText(QStringLiteral("C:\\Games\\Other\\"));
    EXPECT_EQ(window.windowTitle(), title);

    auto *edit = widget<QLineEdit>(C::arcadeDistanceMax);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("150"));
    // The key saves from inside the field: its value is written as after a click on the button.
    press(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(form().hasReadDocument()) << "the save resets the form";
    ASSERT_FALSE(services.messages.isEmpty());
    EXPECT_TRUE(services.messages.last().startsWith(texts::dataSaved)) << services.messages.last().toStdString();
    EXPECT_TRUE(folder.config().contains("150")) << "the value typed went out";
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Настройка ZARN"));

    // With nothing read the key does nothing.
    services.messages.clear();
    press(widget(C::readButton), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(WindowWays, EveryMenuItemShowsItsOwnKeyWhichWorksAnywhereInTheWindow)
{
    QMenu menu;
    fillProfileMenu(menu, window.logic());
    // None takes a key the window or its edits already answer to.
    std::set<QKeySequence> keys {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence::Undo, QKeySequence::Redo,
        QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll};
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_FALSE(action->shortcut().isEmpty());
        EXPECT_TRUE(keys.insert(action->shortcut()).second) << "a key of its own";
    }

    // "Сохранить профиль настроек…" before a read: grey in the menu, and its key does nothing.
    QWidget *anywhere = widget(C::gameFolderEdit);
    press(anywhere, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(services.dialogTitles.isEmpty());
    mouseTap(widget(C::readButton), Qt::LeftButton);
    ASSERT_TRUE(form().hasReadDocument());
    press(widget<QLineEdit>(C::arcadeDistanceMin), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(services.dialogTitles.size(), 1) << "the profile's file dialog";
    // "Найти папку с игрой…" always.
    services.cancelAnswer = true;
    press(anywhere, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(services.progressLabels.filter(texts::gameSearchBusy).size(), 1);
}

} // namespace
} // namespace zarn::test

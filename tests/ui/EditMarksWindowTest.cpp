// The marks of what changed, each setting's menu and the keys of the edit history, on the window.
#include "TestSupport.h"
#include "WindowTestSupport.h"
#include "settings/ControlTable.h"
#include "ui/SettingMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace zarn::test {
namespace {

// Each test starts from the shipped files, installed and read: the days field holds 7, the battle
// chat box is ticked, and there is nothing to undo yet.
class EditMarksWindow : public WindowTest {
protected:
    EditMarksWindow()
    {
        // The files have to be in place before the window reads the folder.
        folder.installShippedFiles();
        EXPECT_TRUE(showAndRead(folder.fieldText()));
    }
    // The days field typed over, as a player selects its value and types another.
    QLineEdit *typeDays(const QString &text)
    {
        auto *days = widget<QLineEdit>(ControlId::daysToBeSaved);
        days->setFocus();
        // With the old value selected, the first digit typed replaces it; otherwise the 12 would
        // be added to the 7.
        days->selectAll();
        QTest::keyClicks(days, text);
        return days;
    }
    // The title's unsaved mark, before the caption.
    bool titleMarked() const { return window.windowTitle().startsWith(QLatin1Char('*')); }
    QTabBar *tabs() { return widget<QTabWidget>(ControlId::settingsPages)->tabBar(); }
    int tabOf(ControlId id)
    {
        // Works for a control that sits directly on a page: its parent in the table is taken as
        // the page. A control without a parent must not be passed, since the parent is
        // dereferenced unchecked.
        return widget<QTabWidget>(ControlId::settingsPages)->indexOf(widget(*controlEntry(id).parentId));
    }
    // The menu a right click on the widget opens, its items as "text|keys" with " (disabled)" for
    // a grey one; the item of that text is chosen, or the menu closed.
    QStringList rightClick(QWidget *target, const QString &choose = {})
    {
        QStringList items;
        // The timer is set before the event is sent because the menu is expected to hold
        // sendEvent() in an event loop of its own. The timer fires in that loop, while the locals
        // captured by reference are still alive.
        QTimer::singleShot(0, target, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // With no menu open the list stays empty, so a comparison of its items fails.
            if (!menu)
                return;
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                // An item without keys still gets the bar, so an enabled revert item reads as its
                // text followed by "|".
                items << action->text() + QLatin1Char('|') + action->shortcut().toString()
                        + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
                // The start of the text is enough, because Qt's own line edit items carry their
                // keys in the text after a tab, as "&Paste" does with Ctrl+V. If several items
                // match, the last one is taken.
                if (!choose.isEmpty() && action->text().startsWith(choose))
                    chosen = action;
            }
            // trigger() runs an item without a click and so does not close the menu; it is closed
            // here first, whether or not an item was chosen.
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        const QPoint at = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        return items;
    }
    GameFolderFixture folder;
};

TEST_F(EditMarksWindow, AnEditIsMarkedOnItsControlItsTabAndTheTitleUntilTheSave)
{
    auto *chat = widget<QCheckBox>(ControlId::battleChat);
    auto *days = widget<QLineEdit>(ControlId::daysToBeSaved);
    auto *daysLabel = widget<QLabel>(ControlId::daysToBeSavedLabel);
    auto colour = [](QWidget *w, QPalette::ColorRole role) { return w->palette().color(QPalette::Active, role); };
    // The colours are noted before the edits, because the test asks that they change and come
    // back, not that a mark has a particular colour.
    const QColor usual = colour(chat, QPalette::WindowText);
    const QColor usualText = colour(days, QPalette::Text);
    EXPECT_FALSE(titleMarked());
    // A tab without a colour of its own gives an invalid QColor, which is how a marked tab is told
    // from an unmarked one.
    EXPECT_FALSE(tabs()->tabTextColor(tabOf(ControlId::battleChat)).isValid());

    // The click lands 6 pixels from the left edge, on the tick box itself; a check box does not
    // react over its whole width when its caption is shorter.
    mouseTap(chat, Qt::LeftButton, {}, QPoint(6, chat->height() / 2));
    typeDays(QStringLiteral("12"));
    EXPECT_TRUE(titleMarked());
    EXPECT_NE(colour(chat, QPalette::WindowText), usual);
    EXPECT_NE(colour(days, QPalette::Text), usualText);
    EXPECT_NE(colour(daysLabel, QPalette::WindowText), usual);
    EXPECT_TRUE(tabs()->tabTextColor(tabOf(ControlId::battleChat)).isValid());
    EXPECT_TRUE(tabs()->tabTextColor(tabOf(ControlId::daysToBeSaved)).isValid());
    // What was not edited keeps its look.
    EXPECT_EQ(colour(widget(ControlId::cleaner), QPalette::WindowText), usual);
    EXPECT_FALSE(tabs()->tabTextColor(tabOf(ControlId::zoomX)).isValid());
    // No room is taken: every control keeps its place.
    EXPECT_EQ(chat->geometry().size(),
        QSize(controlEntry(ControlId::battleChat).width, controlEntry(ControlId::battleChat).height));

    EXPECT_EQ(window.windowTitle(), QLatin1Char('*') + texts::windowCaptionOf(form().documentFolder().windowsForm()));

    mouseTap(widget(ControlId::saveButton), Qt::LeftButton);
    // The comma is part of the check: the new number takes the place of the old one and the rest
    // of the line stays.
    EXPECT_TRUE(folder.config().contains("\"daysToBeSaved\": 12,"));
    EXPECT_FALSE(titleMarked());
    EXPECT_EQ(colour(chat, QPalette::WindowText), usual);
    EXPECT_EQ(colour(days, QPalette::Text), usualText);
    EXPECT_FALSE(tabs()->tabTextColor(tabOf(ControlId::battleChat)).isValid());
}

TEST_F(EditMarksWindow, EachSettingsMenuOffersItsWaysBackAndTheHistory)
{
    auto *days = widget<QLineEdit>(ControlId::daysToBeSaved);
    // The first key sequence is the one the menu shows; value(0) gives an empty sequence if there
    // is none.
    const QString undo = undoKeys().value(0).toString();
    const QString redo = redoKeys().value(0).toString();
    const QStringList fieldItems = rightClick(days);
    // The field keeps its cut, copy and paste below; its own undo and redo give way to the window's.
    EXPECT_TRUE(fieldItems.filter(QStringLiteral("Ctrl+V")).size() == 1)
        << fieldItems.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(fieldItems.filter(QStringLiteral("Ctrl+Z")).size() == 1);
    // The first four items are compared because the field's own items follow them. They are all
    // grey, as nothing has been edited yet.
    EXPECT_EQ(fieldItems.mid(0, 4),
        (QStringList {texts::revertToFileItem + QStringLiteral("| (disabled)"),
            texts::revertToDefaultItem + QStringLiteral("| (disabled)"),
            texts::undoItem + QLatin1Char('|') + undo + QStringLiteral(" (disabled)"),
            texts::redoItem + QLatin1Char('|') + redo + QStringLiteral(" (disabled)")}));
    EXPECT_EQ(redo, QStringLiteral("Ctrl+Y"));

    typeDays(QStringLiteral("12"));
    // The label has the menu of its setting too.
    EXPECT_EQ(rightClick(widget(ControlId::daysToBeSavedLabel), texts::revertToFileItem),
        (QStringList {texts::revertToFileItem + QLatin1Char('|'), texts::revertToDefaultItem + QLatin1Char('|'),
            texts::undoItem + QLatin1Char('|') + undo,
            texts::redoItem + QLatin1Char('|') + redo + QStringLiteral(" (disabled)")}));
    EXPECT_EQ(days->text(), QStringLiteral("7"));
    EXPECT_FALSE(titleMarked());

    // The revert is itself a step of the history, so undoing it brings back 12, not the 7 from
    // before the edit.
    rightClick(days, texts::undoItem);
    EXPECT_EQ(days->text(), QStringLiteral("12"));
    // The document's line follows the field, with its leading blanks and its comma kept.
    EXPECT_EQ(
        form().configDocument().line(form().lineOf(Setting::daysToBeSaved)), QByteArray(" \t\t\"daysToBeSaved\": 12,"));
}

// The days edit is there as a step that the window's history could take back. Ctrl+Z in the folder
// field must remove the typed x and leave that edit alone.
TEST_F(EditMarksWindow, TheFolderFieldKeepsItsOwnUndo)
{
    auto *days = typeDays(QStringLiteral("12"));
    auto *field = widget<QLineEdit>(ControlId::gameFolderEdit);
    const QString typed = field->text();
    field->setFocus();
    // Moves the cursor to the end without selecting, so that the x is added to the folder and
    // replaces nothing.
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("x"));
    keyTap(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), typed);
    EXPECT_EQ(days->text(), QStringLiteral("12"));
}

TEST_F(EditMarksWindow, ThePasteOfAFieldsMenuPassesItsKeyFilter)
{
    auto *days = widget<QLineEdit>(ControlId::daysToBeSaved);
    days->setFocus();
    days->selectAll();
    // The filter drops the letter, so 1a2 arrives as 12, both on screen and in the model.
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2"));
    // The item is looked up through Qt's own translation, so it is found in whichever language Qt
    // shows its menu.
    rightClick(days, QCoreApplication::translate("QLineEdit", "&Paste"));
    EXPECT_EQ(days->text(), QStringLiteral("12"));
    EXPECT_EQ(model(ControlId::daysToBeSaved).text(), QStringLiteral("12"));
}

TEST_F(EditMarksWindow, CtrlZAndCtrlYMoveInTheHistoryAlsoInsideAField)
{
    // The days edit comes first and the check box second, so undo must take them back in the
    // opposite order.
    auto *days = typeDays(QStringLiteral("12"));
    auto *chat = widget<QCheckBox>(ControlId::battleChat);
    mouseTap(chat, Qt::LeftButton, {}, QPoint(6, chat->height() / 2));
    ASSERT_FALSE(chat->isChecked());

    days->setFocus();
    // The key goes to the days field, yet the check box changes back: the window's latest step is
    // undone, not the field's own typing.
    keyTap(days, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(chat->isChecked());
    keyTap(days, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(days->text(), QStringLiteral("7"));
    EXPECT_FALSE(titleMarked());
    // Redo starts with the oldest step undone, the 12, though the key is now pressed on the check
    // box.
    keyTap(chat, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(days->text(), QStringLiteral("12"));
    EXPECT_TRUE(titleMarked());

    // The reset, then Ctrl+Z: every edit is back on screen.
    keyTap(days, Qt::Key_Y, Qt::ControlModifier);
    // Both edits are in place again at this point, the 12 and the unticked box, so the reset has
    // something to lose.
    mouseTap(widget(ControlId::resetButton), Qt::LeftButton);
    ASSERT_EQ(days->text(), QString());
    // The reset is one step of the history: a single Ctrl+Z brings back the values, the enabled
    // controls and the unsaved mark together.
    keyTap(widget(ControlId::resetButton), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(days->text(), QStringLiteral("12"));
    EXPECT_FALSE(chat->isChecked());
    EXPECT_TRUE(chat->isEnabled());
    EXPECT_TRUE(widget(ControlId::saveButton)->isEnabled());
    EXPECT_TRUE(titleMarked());
}

} // namespace
} // namespace zarn::test

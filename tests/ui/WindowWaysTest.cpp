// What the window tells and offers without being asked: the folder its values come from in the
// title, the menu's keys shown and working anywhere in the window, Ctrl+S.
#include "TestSupport.h"
#include "WindowTestSupport.h"

#include "document/GameFolder.h"
#include "document/GamePaths.h"
#include "settings/Messages.h"
#include "ui/ProfileMenu.h"
#include "ui/QtServices.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <set>

namespace zarn::test {
namespace {

class WindowWays : public WindowTest {
protected:
    void SetUp() override
    {
        folder.installShippedFiles();
        model(ControlId::gameFolderEdit).setText(folder.fieldText());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void press(QWidget *at, Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(at, key, modifiers); }

    GameFolderFixture folder;
};

TEST_F(WindowWays, TheTitleNamesTheFolderReadAndCtrlSSavesTheFieldBeingTyped)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Настройка ZARN"));
    mouseTap(widget(ControlId::readButton), Qt::LeftButton);
    ASSERT_TRUE(form().hasReadDocument());
    const QString title
        = QString::fromUtf8("Настройка ZARN — ") + GameFolder::fromFieldText(folder.fieldText()).windowsForm();
    EXPECT_EQ(window.windowTitle(), title);
    // The field may name another folder by now; the values on screen are still the first one's.
    model(ControlId::gameFolderEdit).setText(QStringLiteral("C:\\Games\\Other\\"));
    EXPECT_EQ(window.windowTitle(), title);

    auto *edit = widget<QLineEdit>(ControlId::arcadeDistanceMax);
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
    press(widget(ControlId::readButton), Qt::Key_S, Qt::ControlModifier);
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
    QWidget *anywhere = widget(ControlId::gameFolderEdit);
    press(anywhere, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(services.dialogTitles.isEmpty());
    mouseTap(widget(ControlId::readButton), Qt::LeftButton);
    ASSERT_TRUE(form().hasReadDocument());
    press(widget<QLineEdit>(ControlId::arcadeDistanceMin), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(services.dialogTitles.size(), 1) << "the profile's file dialog";
    // "Найти папку с игрой…" always.
    services.cancelAnswer = true;
    press(anywhere, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(services.progressLabels.filter(texts::gameSearchBusy).size(), 1);

    // Each item's key, pressed in a field, does what choosing the item does, and a grey item's key
    // nothing: what each brought up (dialogs, questions, busy labels, messages, errors), taken away
    // after each step.
    const auto brought = [this] {
        const QList<QStringList> seen {
            services.dialogTitles, services.questions, services.progressLabels, services.messages, services.errors};
        for (QStringList *list : {&services.dialogTitles, &services.questions, &services.progressLabels,
                 &services.messages, &services.errors})
            list->clear();
        return seen;
    };
    brought();
    QMenu afterRead;
    fillProfileMenu(afterRead, window.logic());
    for (QAction *action : afterRead.actions()) {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        QTest::keySequence(widget(ControlId::arcadeDistanceMin), action->shortcut());
        const QList<QStringList> byKey = brought();
        action->trigger();
        EXPECT_EQ(brought(), byKey);
        const bool nothing
            = std::all_of(byKey.cbegin(), byKey.cend(), [](const QStringList &l) { return l.isEmpty(); });
        EXPECT_EQ(nothing, !action->isEnabled());
    }
}

// The open skin list shows every name whole, however long; the box keeps its place and size.
TEST_F(WindowWays, TheOpenSkinListIsAsWideAsItsLongestName)
{
    // A name far wider than the box, whatever the fonts of the machine.
    folder.addSkinFolder(QString::fromUtf8("ZZZ_OBSIDIAN_ночная_версия"));
    mouseTap(widget(ControlId::readButton), Qt::LeftButton);
    auto *list = widget<QComboBox>(ControlId::skinLoader);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->findText(QStringLiteral("ZZZ_OBSIDIAN")), 0);
    const QRect box = list->geometry();
    // The styles of Windows open the list as wide as the box, where the others widen it themselves.
    const std::unique_ptr<QStyle> windowsStyle(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(windowsStyle, nullptr);
    list->setStyle(windowsStyle.get());
    list->showPopup();
    QAbstractItemView *view = list->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 10000));
    const QFontMetrics metrics = view->fontMetrics();
    for (int row = 0; row < list->count(); ++row) {
        const QModelIndex item = list->model()->index(row, 0);
        // The row's text with the margins the rows draw it in, within the part of the list not
        // covered by its scroll bar.
        EXPECT_GE(view->viewport()->width(), metrics.horizontalAdvance(list->itemText(row)) + 4)
            << list->itemText(row).toStdString();
        EXPECT_GE(view->visualRect(item).width(), metrics.horizontalAdvance(list->itemText(row)) + 4)
            << list->itemText(row).toStdString();
    }
    list->hidePopup();
    EXPECT_EQ(list->geometry(), box);
    list->setStyle(nullptr);
}

// The folder dialog shows hidden folders, where Wine keeps its prefixes, and offers the game folders
// a search found in its side bar.
#ifndef Q_OS_WIN
TEST(FolderDialog, ShowsHiddenFoldersAndOffersTheGamesFound)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/.wine/drive_c")));
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/Games/WoT")));
    const QString found = home.path() + QStringLiteral("/Games/WoT");
    QFileDialog dialog(nullptr, texts::folderDialogTitle, home.path());
    prepareFolderDialog(dialog, {found});
    EXPECT_TRUE(dialog.sidebarUrls().contains(QUrl::fromLocalFile(found)));
    dialog.show();
    auto *listed = dialog.findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(listed, nullptr);
    const auto names = [listed] {
        QStringList shown;
        for (int row = 0; row < listed->model()->rowCount(listed->rootIndex()); ++row)
            shown << listed->model()->index(row, 0, listed->rootIndex()).data().toString();
        return shown;
    };
    EXPECT_TRUE(QTest::qWaitFor([&names] { return names().size() >= 2; }, 20000));
    EXPECT_TRUE(names().contains(QStringLiteral(".wine"))) << names().join(QLatin1Char(' ')).toStdString();
    dialog.reject();
}
#endif

} // namespace
} // namespace zarn::test

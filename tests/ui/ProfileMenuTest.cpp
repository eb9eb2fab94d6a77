// The bottom panel's menu of settings profiles, and the question the window asks.
#include "ui/ProfileMenu.h"
#include "TestSupport.h"
#include "WindowTestSupport.h"
#include "settings/ControlTable.h"
#include "ui/FolderChoiceDialog.h"
#include "ui/QtServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace zarn::test {
namespace {

// Drives the settings profile menu and the two dialogs behind it without a person at the screen.
// The menu tests fill a QMenu straight from the window's logic, put the reply to a file or folder
// question into the fake services, trigger an action, and then compare the widgets, the recorded
// messages and the files on disk. The reply has to be in place before the trigger, since the
// results are checked right after it. The last two tests open real modal dialogs and schedule the
// key presses beforehand, because the opening call returns only once the dialog is answered.
class ProfileMenuTest : public WindowTest {
protected:
    // Flattens the menu into one list, so a single comparison covers the order, the captions, the
    // separators and which items are grey. A disabled item gets the suffix " (disabled)" and a
    // separator becomes "----".
    QStringList itemTexts(QMenu &menu)
    {
        QStringList texts;
        for (QAction *action : menu.actions())
            texts << (action->isSeparator()
                    ? QStringLiteral("----")
                    : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        return texts;
    }
    // Made anew for each test and deleted with the fixture, so profiles written by one test never
    // reach another.
    QTemporaryDir dir;
};

TEST_F(ProfileMenuTest, ThePanelKeepsItsPlaceAndSaysWhatARightClickOffers)
{
    QWidget *panel = widget(ControlId::profilePanel);
    EXPECT_EQ(panel->geometry(), QRect(0, 256, 857, 33));
    EXPECT_EQ(panel->toolTip(),
        QString::fromUtf8("Щелкните правой кнопкой мыши, чтобы сохранить или загрузить профиль настроек, вернуть "
                          "значения модификации по умолчанию, перенести настройки из резервной копии или найти "
                          "папку с игрой."));
    // With this policy Qt emits customContextMenuRequested on a right click instead of calling the
    // widget's own handler. The other tests fill the menu directly, so only this line covers the
    // panel's side of the click.
    EXPECT_EQ(panel->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(ProfileMenuTest, ItemsWorkOnlyAfterAReadAndFillTheControls)
{
    QMenu before;
    fillProfileMenu(before, window.logic());
    EXPECT_EQ(itemTexts(before),
        (QStringList {texts::saveProfileItem + QStringLiteral(" (disabled)"),
            texts::loadProfileItem + QStringLiteral(" (disabled)"),
            texts::packDefaultsItem + QStringLiteral(" (disabled)"),
            texts::backupSettingsItem + QStringLiteral(" (disabled)"), QStringLiteral("----"), texts::gameSearchItem}));
    // A grey item says why, in a tooltip the menu shows.
    EXPECT_TRUE(before.toolTipsVisible());
    // Indexes 0 to 3 are the items above the separator at index 4. The search item below it needs
    // no read and has no such reason to give.
    for (int item = 0; item < 4; ++item)
        EXPECT_EQ(before.actions().at(item)->toolTip(), QString::fromUtf8("Сначала нажмите «Считать данные».")) << item;

    // The files must be in the folder and the field must name it before the read button is tapped,
    // or the read finds nothing and the items stay grey.
    GameFolderFixture folder;
    folder.installShippedFiles();
    model(ControlId::gameFolderEdit).setText(folder.fieldText());
    mouseTap(widget(ControlId::readButton), Qt::LeftButton);
    QMenu menu;
    fillProfileMenu(menu, window.logic());
    // An assertion rather than an expectation, because the steps below pick actions by their index
    // in this list. The backup item stays grey even after a read, since the folder holds no .bak
    // files.
    ASSERT_EQ(itemTexts(menu),
        (QStringList {texts::saveProfileItem, texts::loadProfileItem, texts::packDefaultsItem,
            texts::backupSettingsItem + QStringLiteral(" (disabled)"), QStringLiteral("----"), texts::gameSearchItem}));

    // The same item now gives a different reason: before the read it asked for a read, here it
    // names the absent backups.
    EXPECT_EQ(menu.actions().at(3)->toolTip(),
        QString::fromUtf8("Резервных копий mod_zarn.json.bak и skinLoader.json.bak нет."));

    services.saveAnswer = dir.filePath(QStringLiteral("mine.json"));
    menu.actions().at(0)->trigger();
    EXPECT_TRUE(readFile(services.saveAnswer).contains("\"battleChat\": true"));
    // The save of a profile names the file it wrote.
    EXPECT_EQ(services.messages.last(),
        QString::fromUtf8("Профиль настроек сохранён: «%1».").arg(QDir::toNativeSeparators(services.saveAnswer)));

    // The profile carries a single setting, and it differs from the value true just saved. That is
    // why the message below counts 1 and lists one change, from on to off.
    writeFile(dir.filePath(QStringLiteral("other.json")),
        R"({"format": "zarn-settings-profile", "formatVersion": 1, "settings": {"battleChat": false}})");
    services.openAnswer = dir.filePath(QStringLiteral("other.json"));
    menu.actions().at(1)->trigger();
    EXPECT_FALSE(widget<QCheckBox>(ControlId::battleChat)->isChecked());
    EXPECT_EQ(services.messages.last(),
        QString::fromUtf8("Перенесено настроек: 1.\n"
                          "Игровой чат в бою (основной выключатель): вкл. → выкл.\n"
                          "Изменения пока только в окне: в файлы они попадут после «Сохранить изменения»."));
    // Loading a profile changes the window alone: saving becomes possible, while the config on
    // disk still equals the shipped one.
    EXPECT_TRUE(widget(ControlId::saveButton)->isEnabled());
    EXPECT_EQ(folder.config(), shippedConfig());
}

// The search item runs the search and puts the chosen folder into the field. The fake home holds
// a Wine prefix, which only the search elsewhere than on Windows looks into.
#ifndef Q_OS_WIN
TEST_F(ProfileMenuTest, TheSearchItemPutsTheChosenFolderIntoTheField)
{
    QTemporaryDir home;
    const QString game = home.path() + QString::fromUtf8("/.wine/drive_c/Games/Мир танков");
    writeFile(game + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json"), "{}");
    addGameProgram(game);
    // HOME belongs to the whole process, so it is put back straight after the search and ahead of
    // the assertions. A failed ASSERT leaves the test at once and would otherwise pass the
    // temporary home on to later tests.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    QMenu menu;
    fillProfileMenu(menu, window.logic());
    // The answer is the index of the chosen row, so 0 takes the first folder found.
    services.folderChoiceAnswer = 0;
    menu.actions().last()->trigger();
    qputenv("HOME", oldHome);
    // Checks that the list was offered exactly once before first() is used, which needs a
    // non-empty list.
    ASSERT_EQ(services.folderChoices.size(), 1);
    EXPECT_EQ(services.folderChoices.first().state, texts::gameWithMod);
    // A folder in the Wine prefix's drive C goes in as a Windows player writes it.
    EXPECT_EQ(widget<QLineEdit>(ControlId::gameFolderEdit)->text(), QString::fromUtf8("C:\\Games\\Мир танков\\"));
}
#endif

// The list of folders: arrows and Enter choose a row, Escape none.
TEST(FolderChoiceDialog, ArrowsAndEnterChooseARowAndEscapeNone)
{
    const QList<FolderChoice> choices {{QStringLiteral("C:\\Games\\A\\"), QStringLiteral("x"), QStringLiteral("y")},
        {QStringLiteral("D:\\Games\\B\\"), QStringLiteral("x"), QStringLiteral("y")}};
    QStringList columns;
    QString note;
    // Must be called before the dialog opens: the zero timer fires only once the dialog's own
    // event loop runs. The inner lambda copies act, because it outlives this call, but refers to
    // columns and note, which live until the test ends.
    auto answer = [&columns, &note](std::function<void(QWidget *)> act) {
        QTimer::singleShot(0, [act, &columns, &note] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto *view = dialog->findChild<QTreeView *>();
            ASSERT_NE(view, nullptr);
            // The same list serves three dialogs, so the headers of the previous one are dropped
            // first.
            columns.clear();
            for (int c = 0; c < view->model()->columnCount(); ++c)
                columns << view->model()->headerData(c, Qt::Horizontal).toString();
            // A missing label and a hidden one both give an empty note. isVisibleTo asks whether
            // the label would show along with the dialog.
            const auto *noteLabel = dialog->findChild<QLabel *>(QStringLiteral("note"));
            note = noteLabel && noteLabel->isVisibleTo(dialog) ? noteLabel->text() : QString();
            act(dialog);
        });
    };
    // The list opens with row 0 current, so one Down moves to row 1 and Return gives 1. The next
    // dialog gets Return alone and gives 0.
    answer([](QWidget *dialog) {
        keyTap(dialog->focusWidget(), Qt::Key_Down);
        keyTap(dialog->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(chooseFolderInDialog(nullptr, texts::gameSearchChoiceTitle, QString(), choices), 1);
    EXPECT_EQ(columns, (QStringList {texts::gameFolderColumn, texts::gameFoundInColumn, texts::gameModColumn}));
    EXPECT_EQ(note, QString());
    answer([](QWidget *dialog) { keyTap(dialog->focusWidget(), Qt::Key_Return); });
    EXPECT_EQ(chooseFolderInDialog(nullptr, texts::gameSearchChoiceTitle, QString(), choices), 0);
    // The note of an incomplete search stands above the list; the keys still go to the list.
    const QString incomplete = texts::gameSearchIncomplete.arg(QString::fromUtf8("«Lutris»"));
    // Escape gives -1 even though a row is current, so a caller can tell a cancelled dialog from
    // the choice of row 0.
    answer([](QWidget *dialog) { keyTap(dialog->focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(chooseFolderInDialog(nullptr, texts::gameSearchChoiceTitle, incomplete, choices), -1);
    EXPECT_EQ(note, incomplete);
}

TEST(QtQuestion, EnterAnswersYesAndEscapeNoWithRussianButtons)
{
    QWidget window;
    QtServices services(&window);
    QStringList buttons;
    // Scheduled first, because askYesNo blocks until the box is closed.
    answerNextBox(Qt::Key_Return, buttons);
    EXPECT_TRUE(services.askYesNo(texts::carryOverQuestion));
    // Qt arranges message box buttons by the platform's convention, so the captions are sorted to
    // make the comparison independent of it.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList {texts::yes, texts::no}));
    answerNextBox(Qt::Key_Escape, buttons);
    EXPECT_FALSE(services.askYesNo(texts::carryOverQuestion));
}

} // namespace
} // namespace zarn::test

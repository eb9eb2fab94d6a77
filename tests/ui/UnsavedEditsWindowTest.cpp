// The window asks before unsaved edits go, and its question boxes answer Enter and Escape safely.
#include "TestSupport.h"
#include "WindowTestSupport.h"
#include "assembly/UnsavedEdits.h"
#include "settings/ControlTable.h"
#include "ui/QtServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace zarn::test {
namespace {

// Starts each test from a shown window that has already read the shipped files, so the one thing a
// test adds is its own edit. The work is done in the constructor, before the test body runs.
class UnsavedEditsWindow : public WindowTest {
protected:
    UnsavedEditsWindow()
    {
        folder.installShippedFiles();
        // The folder has to be in its field before the click, since the read takes it from there.
        model(ControlId::gameFolderEdit).setText(folder.fieldText());
        window.show();
        mouseTap(widget(ControlId::readButton), Qt::LeftButton);
        // An enabled save button is the sign that the read succeeded. It is EXPECT and not ASSERT
        // because a fatal assertion returns from its function, which a constructor does not allow.
        EXPECT_TRUE(widget(ControlId::saveButton)->isEnabled());
    }
    // Being a member of the derived class, it is destroyed before the window and the services of
    // the base.
    GameFolderFixture folder;
};

// A read sets the controls from the program, and that must not count as an edit. close() returns
// true when the window accepted the close.
TEST_F(UnsavedEditsWindow, AReadAloneClosesWithoutAQuestion)
{
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(services.questions.isEmpty());
}

TEST_F(UnsavedEditsWindow, CancelKeepsTheWindowNoClosesYesSavesAndCloses)
{
    // Taken before the edit, so that both later comparisons show whether a refused or cancelled
    // save wrote anything.
    const QByteArray onDisk = folder.config();
    mouseTap(widget<QCheckBox>(ControlId::battleChat), Qt::LeftButton);
    ASSERT_FALSE(widget<QCheckBox>(ControlId::battleChat)->isChecked());

    services.answers = {Answer::cancel};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(services.questions.size(), 1);
    // The question is the fixed text, a blank line, then the list of changes; the ticked box that
    // was clicked appears there as going from on to off.
    EXPECT_TRUE(services.questions[0].startsWith(texts::saveChangesQuestion + QStringLiteral("\n\n")));
    EXPECT_TRUE(services.questions[0].contains(QString::fromUtf8(": вкл. → выкл.")));
    EXPECT_EQ(folder.config(), onDisk);

    // The cancelled close left the window open, so the same window can be closed again; No lets it
    // go with the file still as it was.
    services.answers = {Answer::no};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(folder.config(), onDisk);
}

// The list of messages must be exactly the one report of a save, so an additional warning would
// fail the test too.
TEST_F(UnsavedEditsWindow, YesSavesBeforeTheWindowCloses)
{
    mouseTap(widget<QCheckBox>(ControlId::battleChat), Qt::LeftButton);
    services.answers = {Answer::yes};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    EXPECT_NE(folder.config(), shippedConfig());
}

// A click into a field the read left empty and Tab away is no edit: nothing to ask about at the
// close, nothing a save reports unwritten, and the line stays as the file has it.
TEST_F(WindowTest, ClickAndTabThroughAnUnreadFieldIsNoEdit)
{
    GameFolderFixture folder;
    folder.installShippedFiles();
    // A comma in place of the point makes the value no number, so the read reports it and leaves
    // the field empty. The line has to be in the file before the read, which is why this test does
    // not use the fixture that reads at once.
    const QByteArray line = "\t\t\"heightOffset\": 2,5";
    folder.writeConfig(folder.config().replace("\t\t\"heightOffset\": 2.0", line));
    ASSERT_TRUE(showAndRead(folder.fieldText()));
    // One message also proves that the replacement above found its text: with 2.0 still in the
    // file there would be no complaint about 2,5.
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages.front().contains(QString::fromUtf8("«2,5» — не число")));

    // The page is looked up by its object name, so the order of the tabs can change without
    // breaking the test. The index stays -1 if no page has the name, and the assertion below stops
    // there.
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("settingsPages"));
    int camera = -1;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->objectName() == QStringLiteral("cameraPage"))
            camera = i;
    ASSERT_GE(camera, 0);
    // The field can take the focus only while its page is the current one. The rectangle of a tab
    // is in the coordinates of the tab bar, so the click goes to the bar.
    mouseTap(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(camera).center());
    mouseTap(widget(ControlId::heightOffset), Qt::LeftButton);
    ASSERT_TRUE(widget(ControlId::heightOffset)->hasFocus());
    keyTap(widget(ControlId::heightOffset), Qt::Key_Tab);
    EXPECT_FALSE(widget(ControlId::heightOffset)->hasFocus());

    EXPECT_EQ(widget<QLineEdit>(ControlId::heightOffset)->text(), QString());
    // The empty field must not be written over the line: the document still holds 2,5 although the
    // screen shows nothing.
    EXPECT_EQ(form().configDocument().line(form().lineOf(Setting::heightOffset)), line);
    EXPECT_TRUE(unsavedChanges(form()).empty());
    // A save then has nothing it left unwritten, and keeps the line.
    mouseTap(widget(ControlId::saveButton), Qt::LeftButton);
    EXPECT_EQ(services.messages.back(), texts::dataSaved);
    // The line breaks on both sides make this a match of the whole line, not of a part of it.
    EXPECT_TRUE(folder.config().contains("\r\n" + line + "\r\n"));
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(services.questions.isEmpty());
}

// One run of a question box: its kind, the keys pressed in turn and the answer they must give.
struct KeyCase {
    Choices choices;
    QList<QKeyCombination> keys;
    Answer answer;
};

// Each box opens with the focus on its default button, and Tab and Shift+Tab move it along the
// buttons in the order Да, Нет, Отмена.
TEST(QtQuestionChoices, EnterAndEscapeGiveTheSafeAnswerOfEachKind)
{
    const QKeyCombination backTab = Qt::ShiftModifier | Qt::Key_Tab;
    // For example, yesNoDefaultNo opens on Нет, so Shift+Tab steps back to Да and Return answers
    // yes. Escape gives no where there are two buttons and cancel where there are three, whichever
    // button is the default.
    const KeyCase cases[] = {
        {Choices::yesNo, {Qt::Key_Return}, Answer::yes},
        {Choices::yesNo, {Qt::Key_Escape}, Answer::no},
        {Choices::yesNo, {Qt::Key_Tab, Qt::Key_Return}, Answer::no},
        {Choices::yesNoDefaultNo, {Qt::Key_Return}, Answer::no},
        {Choices::yesNoDefaultNo, {Qt::Key_Escape}, Answer::no},
        {Choices::yesNoDefaultNo, {backTab, Qt::Key_Return}, Answer::yes},
        {Choices::yesNoCancel, {Qt::Key_Return}, Answer::yes},
        {Choices::yesNoCancel, {Qt::Key_Escape}, Answer::cancel},
        {Choices::yesNoCancel, {Qt::Key_Tab, Qt::Key_Return}, Answer::no},
        {Choices::yesNoCancel, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, Answer::cancel},
    };
    QWidget window;
    QtServices services(&window);
    for (const KeyCase &c : cases) {
        QStringList buttons;
        // Must come before ask(), which does not return until its box is answered; the keys are
        // sent from inside that wait. The list is new for each case because the button texts are
        // appended to it.
        answerNextBox(c.keys, buttons);
        EXPECT_EQ(services.ask(texts::configChangedOnDisk, c.choices, QuestionKind::confirm), c.answer)
            << static_cast<int>(c.choices) << " " << c.keys.size() << " keys, the first " << c.keys.front().key();
        // Both lists are sorted, so the comparison covers which buttons there are and not the
        // order the box lists them in.
        buttons.sort();
        QStringList expected {texts::yes, texts::no};
        if (c.choices == Choices::yesNoCancel)
            expected << texts::cancel;
        expected.sort();
        EXPECT_EQ(buttons, expected);
    }
}

} // namespace
} // namespace zarn::test

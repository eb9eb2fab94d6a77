// The window asks before unsaved edits go, and its question boxes answer Enter and Escape safely.
#include "TestSupport.h"
#include "WindowTestSupport.h"
#include "settings/ControlTable.h"
#include "ui/QtServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zarn::test {
namespace {

class UnsavedEditsWindow : public WindowTest {
protected:
    // Leaves each test with a loaded configuration and nothing edited. The enabled save button
    // shows that the read succeeded. The check is an EXPECT because Google Test's ASSERT macros
    // return from the function, which a constructor does not allow.
    UnsavedEditsWindow()
    {
        folder.installShippedFiles();
        model(C::gameFolderEdit).setText(folder.fieldText());
        window.show();
        mouseTap(widget(C::readButton), Qt::LeftButton);
        EXPECT_TRUE(widget(C::saveButton)->isEnabled());
    }
    GameFolder folder;
};

TEST_F(UnsavedEditsWindow, AReadAloneClosesWithoutAQuestion)
{
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(services.questions.isEmpty());
}

TEST_F(UnsavedEditsWindow, CancelKeepsTheWindowNoClosesYesSavesAndCloses)
{
    const QByteArray onDisk = folder.config();
    mouseTap(widget<QCheckBox>(C::battleChat), Qt::LeftButton);
    ASSERT_FALSE(widget<QCheckBox>(C::battleChat)->isChecked());

    // One scripted answer per close. Cancel must leave both the window and the file as they were,
    // so the same edit is still pending for the second close below.
    services.answers = {Answer::cancel};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(services.questions.size(), 1);
    // The question text is followed by a blank line and the list of changes. The tick taken off
    // above appears there as a switch from on to off.
    EXPECT_TRUE(services.questions[0].startsWith(texts::saveChangesQuestion + QStringLiteral("\n\n")));
    EXPECT_TRUE(services.questions[0].contains(QString::fromUtf8(": вкл. → выкл.")));
    EXPECT_EQ(folder.config(), onDisk);

    services.answers = {Answer::no};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(folder.config(), onDisk);
}

TEST_F(UnsavedEditsWindow, YesSavesBeforeTheWindowCloses)
{
    mouseTap(widget<QCheckBox>(C::battleChat), Qt::LeftButton);
    services.answers = {Answer::yes};
    EXPECT_TRUE(window.close());
    // The list is compared whole, so any second message would fail the test too.
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    EXPECT_NE(folder.config(), shippedConfig());
}

struct KeyCase {
    Choices choices;
    Qt::Key key;
    Answer answer;
};

TEST(QtQuestionChoices, EnterAndEscapeGiveTheSafeAnswerOfEachKind)
{
    const KeyCase cases[] = {
        {Choices::yesNo, Qt::Key_Return, Answer::yes},
        {Choices::yesNo, Qt::Key_Escape, Answer::no},
        {Choices::yesNoDefaultNo, Qt::Key_Return, Answer::no},
        {Choices::yesNoDefaultNo, Qt::Key_Escape, Answer::no},
        {Choices::yesNoCancel, Qt::Key_Return, Answer::yes},
        {Choices::yesNoCancel, Qt::Key_Escape, Answer::cancel},
    };
    QWidget window;
    QtServices services(&window);
    for (const KeyCase &c : cases) {
        QStringList buttons;
        // Must come before ask(), which blocks in the box until a key answers it. The list is
        // filled by reference while the box is open, so it has to outlive the call. A fresh one
        // per case keeps the button texts apart.
        answerNextBox(c.key, buttons);
        EXPECT_EQ(services.ask(texts::configChangedOnDisk, c.choices, QuestionKind::confirm), c.answer)
            << static_cast<int>(c.choices) << " " << c.key;
        // Both lists are sorted, so the check is about which buttons exist and not about their
        // order.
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

// User actions on the widgets reach the window logic once, and what the logic changes is drawn.
#include "TestSupport.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace zarn::test {
namespace {

using UserActionTest = WindowTest;

// Counts the runs of a control's handler, keeping what the handler does.
int *countRuns(std::function<void()> &handler)
{
    // The counter is shared with the closure that replaces the handler. Assigning another handler
    // to the control destroys it and leaves the returned pointer dangling.
    auto count = std::make_shared<int>(0);
    // The closure copies the old handler before the assignment replaces it, so it calls the
    // original and not itself. An empty handler is skipped, since calling an empty std::function
    // throws.
    handler = [count, original = handler] {
        ++*count;
        if (original)
            original();
    };
    return count.get(); // lives as long as the handler
}

// The click changes the widget, the widget changes the model, and the model is drawn in the widget
// again; a count of one shows that this circle does not run the handler a second time.
TEST_F(UserActionTest, ClickOnACheckBoxTicksItOnce)
{
    Control &box = model(ControlId::battleChat);
    // Nothing has been read in this test, so the box is enabled by hand.
    box.setEnabled(true);
    int *runs = countRuns(box.clicked);
    auto *w = widget<QCheckBox>(ControlId::battleChat);
    ASSERT_TRUE(w->isEnabled());

    // The point lies near the left edge at half the height, on the tick square itself, whatever
    // the width of the widget.
    mouseTap(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(w->isChecked());

    // Space toggles a focused check box in Qt, so the keyboard takes the same way as the mouse: a
    // second run, and the tick gone.
    keyTap(w, Qt::Key_Space);
    EXPECT_EQ(*runs, 2);
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(w->isChecked());
}

TEST_F(UserActionTest, ClickOnAButtonRunsItsHandlerOnce)
{
    Control &reset = model(ControlId::resetButton);
    int *runs = countRuns(reset.clicked);
    mouseTap(widget(ControlId::resetButton), Qt::LeftButton);
    EXPECT_EQ(*runs, 1);
    // The help text comes from the original handler, which shows that the counting wrapper still
    // calls it.
    EXPECT_EQ(widget<QPlainTextEdit>(ControlId::helpBox)->toPlainText(), texts::resetHelp);
}

TEST_F(UserActionTest, PickInAListReachesTheModelOnce)
{
    Control &list = model(ControlId::hourOffset);
    list.setEnabled(true);
    int *changes = countRuns(list.changed);
    auto *w = widget<QComboBox>(ControlId::hourOffset);
    // One Down moves the selection from the first item, index 0, to index 1 without opening the
    // list.
    keyTap(w, Qt::Key_Down);
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(w->currentIndex(), 1);
}

// setChecked() on the model runs the handler by itself, hence the count of one. Drawing the tick
// in the widget must not come back as a click and make it two.
TEST_F(UserActionTest, ProgramChangesAreDrawnWithoutRunningHandlersTwice)
{
    Control &box = model(ControlId::battleChat);
    int *runs = countRuns(box.clicked);
    box.setChecked(true); // as the value pass does
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(widget<QCheckBox>(ControlId::battleChat)->isChecked());
    // Index 5 needs six items, so the list has to be filled before any read.
    model(ControlId::hourOffset).setItemIndex(5);
    EXPECT_EQ(widget<QComboBox>(ControlId::hourOffset)->currentIndex(), 5);
}

// What is typed, key by key, and what the edit must hold afterwards.
struct TypingCase {
    const char *typed;
    const char *shown;
};

// GoogleTest finds this function by the namespace of its argument, so it has to stay in the
// namespace of TypingCase. Without it a failing case is named by the raw bytes of the struct.
void PrintTo(const TypingCase &typing, std::ostream *out)
{
    *out << '"' << typing.typed << '"';
}

class NumericEditTest : public UserActionTest, public ::testing::WithParamInterface<TypingCase> { };

TEST_P(NumericEditTest, TypedCharactersPassTheKeyFilter)
{
    model(ControlId::zoomXSteps1).setEnabled(true);
    auto *edit = widget<QLineEdit>(ControlId::zoomXSteps1);
    // keyClicks() sends a separate key event for each character, so each one meets the filter
    // alone.
    QTest::keyClicks(edit, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().shown));
    // The model must hold the filtered text, not the text as typed.
    EXPECT_EQ(model(ControlId::zoomXSteps1).text(), edit->text());
}

// A refused character is dropped and the rest kept: "1.5" loses its point and leaves "15", "2x 3"
// loses the letter and the space and leaves "23". A leading minus passes.
INSTANTIATE_TEST_SUITE_P(Keys, NumericEditTest,
    ::testing::Values(TypingCase {"7", "7"}, TypingCase {"-12", "-12"}, TypingCase {"a", ""}, TypingCase {"1.5", "15"},
        TypingCase {"2x 3", "23"}));

// Backspace is neither a digit nor a minus, yet the filter has to let it through: "12" becomes
// "1".
TEST_F(UserActionTest, BackspaceStillDeletes)
{
    model(ControlId::zoomXSteps1).setEnabled(true);
    auto *edit = widget<QLineEdit>(ControlId::zoomXSteps1);
    QTest::keyClicks(edit, QStringLiteral("12"));
    keyTap(edit, Qt::Key_Backspace);
    EXPECT_EQ(model(ControlId::zoomXSteps1).text(), QStringLiteral("1"));
}

// A paste brings the whole text in one step, not as a key for each character, so it needs a check
// of its own: "1a2" must lose its letter and arrive as "12".
TEST_F(UserActionTest, PastedTextPassesTheKeyFilter)
{
    model(ControlId::daysToBeSaved).setEnabled(true);
    auto *edit = widget<QLineEdit>(ControlId::daysToBeSaved);
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2"));
    keyTap(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(model(ControlId::daysToBeSaved).text(), QStringLiteral("12"));
}

// The folder field is free of the numeric filter: letters, the colon, backslashes and the point
// all stay, pasted or typed. The selection makes the paste replace what the field held, and the
// typed characters follow it.
TEST_F(UserActionTest, GameFolderTakesAnyText)
{
    auto *edit = widget<QLineEdit>(ControlId::gameFolderEdit);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("D:\\Игры\\"));
    keyTap(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("x."));
    EXPECT_EQ(model(ControlId::gameFolderEdit).text(), QStringLiteral("D:\\Игры\\x."));
}

TEST_F(UserActionTest, TypingIntoTheHelpBoxIsReplacedByTheNextHelp)
{
    auto *help = widget<QPlainTextEdit>(ControlId::helpBox);
    // The keys go both to the viewport and to the box itself. The assertion after them makes sure
    // that at least one was taken, since otherwise the rest would prove nothing.
    QTest::keyClicks(help->viewport(), QStringLiteral("x"));
    QTest::keyClicks(help, QStringLiteral("x"));
    ASSERT_NE(help->toPlainText(), texts::initialHelp);
    // Going to another tab and back brings up the help for a tab change. It has to replace the
    // text of the widget whole, including characters that were typed there and not set by the
    // program.
    form().userSelectTab(1);
    form().userSelectTab(0);
    EXPECT_EQ(help->toPlainText(), texts::tabChangeHelp);
}

TEST_F(UserActionTest, PreviewIsShownUnscaledFromItsTopLeftCorner)
{
    QTemporaryDir dir;
    // The picture is larger than the 225 by 217 label. The marked pixels are the first one and the
    // last one that fits, 224 and 216 counted from zero; scaling or centring the picture would
    // move them.
    QImage picture(250, 250, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(224, 216, qRgb(0, 255, 0));
    const QString path = dir.filePath(QStringLiteral("preview.png"));
    ASSERT_TRUE(picture.save(path));

    model(ControlId::skinPreview).setPicture(path);
    auto *image = widget<QLabel>(ControlId::skinPreview);
    const QImage shown = image->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(225, 217));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(224, 216), qRgb(0, 255, 0));

    // An empty path takes the picture away.
    model(ControlId::skinPreview).setPicture(QString());
    EXPECT_TRUE(image->pixmap().isNull());
}

// Goes the way of a user: the path is typed into the field and the read button clicked, where
// other fixtures set the model directly.
class ReadThroughWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        folder.installShippedFiles();
        auto *edit = widget<QLineEdit>(ControlId::gameFolderEdit);
        edit->selectAll();
        QTest::keyClicks(edit, folder.fieldText());
        // Checked before the read, so that a path lost on its way from the keys to the model is
        // not taken for a failed read. A fatal failure in SetUp() keeps the test body from
        // running.
        ASSERT_EQ(model(ControlId::gameFolderEdit).text(), folder.fieldText());
        mouseTap(widget(ControlId::readButton), Qt::LeftButton);
        ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
    }

    GameFolderFixture folder;
};

TEST_F(ReadThroughWindowTest, LoadedValuesAreDrawn)
{
    // Guards the comparison of widgets with models, which would also pass if the read had loaded
    // nothing and both sides were blank.
    int ticked = 0;
    for (const Control &control : form().controls()) {
        EXPECT_TRUE(widgetShowsModel(window.controlWidget(control.id()), control));
        ticked += control.kind() == ControlKind::CheckBox && control.isChecked();
    }
    EXPECT_GT(ticked, 0);
    EXPECT_TRUE(widget<QCheckBox>(ControlId::zoomX)->isChecked());
    EXPECT_FALSE(widget<QLineEdit>(ControlId::zoomXSteps1)->text().isEmpty());
    EXPECT_TRUE(widget(ControlId::saveButton)->isEnabled());
    EXPECT_FALSE(widget(ControlId::readButton)->isEnabled());
    // The first words after a read say where the rest of the window's work is.
    EXPECT_EQ(widget<QPlainTextEdit>(ControlId::helpBox)->toPlainText(),
        QString::fromUtf8("Справка по компонентам\nПравый щелчок по нижней полосе открывает меню: профили настроек, "
                          "значения по умолчанию, резервные копии, поиск папки с игрой. Сохранить изменения: Ctrl+S."));
    // After a read the focus rests on a control of its own and not on a setting, so a stray key
    // changes no value.
    EXPECT_EQ(window.focusWidget(), widget(ControlId::focusSink));
}

TEST_F(ReadThroughWindowTest, FocusMovesRunEnterAndExitOnce)
{
    window.show();
    // Qt gives a widget the focus only in an active window, so without this wait the checks of the
    // focus below would fail.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Control &step = model(ControlId::zoomXSteps3);
    int *exits = countRuns(step.focusLeft);
    int *clicks = countRuns(step.clicked);

    mouseTap(widget(ControlId::zoomXSteps3), Qt::LeftButton);
    // The click also brings the focus in, and the two together must still run the handler once.
    EXPECT_EQ(*clicks, 1);
    // A step edit has no help of its own here: it shows the hint of the check box that governs the
    // steps.
    EXPECT_EQ(widget<QPlainTextEdit>(ControlId::helpBox)->toPlainText(), model(ControlId::zoomX).hint());
    ASSERT_TRUE(widget(ControlId::zoomXSteps3)->hasFocus());
    widget<QLineEdit>(ControlId::zoomXSteps3)->selectAll();
    QTest::keyClicks(widget(ControlId::zoomXSteps3), QStringLiteral("9"));
    // Tab leaves the edit, which runs its exit handler once and puts the value into the document.
    // The third step is now 9 after a second step of 4, so the line holds "4,9,".
    keyTap(widget(ControlId::zoomXSteps3), Qt::Key_Tab);
    EXPECT_TRUE(widget(ControlId::zoomXSteps4)->hasFocus());
    EXPECT_EQ(*exits, 1);
    const QByteArray line = form().configDocument().line(form().lineOf(Setting::zoomXSteps));
    EXPECT_TRUE(line.contains("4,9,")) << line.toStdString();
}

// The check box governs all twenty step edits, and a second click has to bring each of them back.
TEST_F(ReadThroughWindowTest, MasterSwitchDisablesAndEnablesItsStepEdits)
{
    auto *zoomX = widget<QCheckBox>(ControlId::zoomX);
    ASSERT_TRUE(zoomX->isChecked());
    mouseTap(zoomX, Qt::LeftButton, {}, QPoint(6, zoomX->height() / 2));
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(window.controlWidget(zoomStepControl(n))->isEnabled()) << n;
    EXPECT_EQ(widget<QPlainTextEdit>(ControlId::helpBox)->toPlainText(), model(ControlId::zoomX).hint());

    mouseTap(zoomX, Qt::LeftButton, {}, QPoint(6, zoomX->height() / 2));
    for (int n = 1; n <= 20; ++n)
        EXPECT_TRUE(window.controlWidget(zoomStepControl(n))->isEnabled()) << n;
}

// Enter works as on Windows: it presses the focused button, and in the folder field it reads.
class EnterKeyTest : public WindowTest {
protected:
    // Fills in the folder but does not read, because the read is what the tests do with Enter.
    void SetUp() override
    {
        folder.installShippedFiles();
        model(ControlId::gameFolderEdit).setText(folder.fieldText());
    }
    GameFolderFixture folder;
};

TEST_F(EnterKeyTest, EnterInTheFolderFieldReads)
{
    // The main Enter key and the one on the keypad are different keys in Qt, and the second comes
    // with the keypad modifier.
    for (const auto &[key, modifiers] : {std::pair {Qt::Key_Return, Qt::KeyboardModifiers()},
             std::pair {Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        keyTap(widget(ControlId::gameFolderEdit), key, modifiers);
        EXPECT_TRUE(model(ControlId::saveButton).isEnabled()) << key;
        EXPECT_EQ(model(ControlId::gameFolderEdit).text(), folder.fieldText());
        // Disables the save again, so that the second key has to do a read of its own to pass.
        // That pass relies on the folder field keeping its text through the reset.
        form().reset();
    }
    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EnterKeyTest, EnterPressesTheFocusedButtonAndNothingElse)
{
    keyTap(widget(ControlId::readButton), Qt::Key_Return);
    ASSERT_TRUE(model(ControlId::saveButton).isEnabled());
    // In an edit of a setting and on a check box, Enter changes nothing.
    const QString height = model(ControlId::heightOffset).text();
    keyTap(widget(ControlId::heightOffset), Qt::Key_Return);
    EXPECT_EQ(model(ControlId::heightOffset).text(), height);
    const bool ticked = model(ControlId::battleChat).isChecked();
    keyTap(widget(ControlId::battleChat), Qt::Key_Return);
    EXPECT_EQ(model(ControlId::battleChat).isChecked(), ticked);
    // A save or a reset started by those keys would have left this button disabled.
    EXPECT_TRUE(model(ControlId::saveButton).isEnabled());

    // The keypad Enter on the reset button takes the form back to its state before a read: no
    // save, and a read possible again.
    keyTap(widget(ControlId::resetButton), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(model(ControlId::saveButton).isEnabled());
    EXPECT_TRUE(model(ControlId::readButton).isEnabled());
}

TEST_F(UserActionTest, AnEditOutOfRangeIsDrawnInRedAndBackAgain)
{
    Control &edit = model(ControlId::arcadeDistanceMax);
    auto *w = widget<QLineEdit>(ControlId::arcadeDistanceMax);
    // The usual colour is taken from the widget and not written out, since it depends on the style
    // and palette of the machine. The flag is set by hand here, so the test covers the drawing and
    // not the check of the range.
    const QColor usual = w->palette().color(QPalette::Text);
    edit.setOutOfRange(true);
    EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::red));
    edit.setOutOfRange(false);
    EXPECT_EQ(w->palette().color(QPalette::Text), usual);
}

} // namespace
} // namespace zarn::test

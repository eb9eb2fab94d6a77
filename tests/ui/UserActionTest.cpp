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
    auto count = std::make_shared<int>(0);
    handler = [count, original = handler] {
        ++*count;
        if (original)
            original();
    };
    return count.get(); // lives as long as the handler
}

TEST_F(UserActionTest, ClickOnACheckBoxTicksItOnce)
{
    Control &box = model(C::battleChat);
    box.setEnabled(true);
    int *runs = countRuns(box.clicked);
    auto *w = widget<QCheckBox>(C::battleChat);
    ASSERT_TRUE(w->isEnabled());

    mouseTap(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(w->isChecked());

    keyTap(w, Qt::Key_Space);
    EXPECT_EQ(*runs, 2);
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(w->isChecked());
}

TEST_F(UserActionTest, ClickOnAButtonRunsItsHandlerOnce)
{
    Control &reset = model(C::resetButton);
    int *runs = countRuns(reset.clicked);
    mouseTap(widget(C::resetButton), Qt::LeftButton);
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(widget<QPlainTextEdit>(C::helpBox)->toPlainText(), texts::resetHelp);
}

TEST_F(UserActionTest, PickInAListReachesTheModelOnce)
{
    Control &list = model(C::hourOffset);
    list.setEnabled(true);
    int *changes = countRuns(list.changed);
    auto *w = widget<QComboBox>(C::hourOffset);
    keyTap(w, Qt::Key_Down);
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(w->currentIndex(), 1);
}

TEST_F(UserActionTest, ProgramChangesAreDrawnWithoutRunningHandlersTwice)
{
    Control &box = model(C::battleChat);
    int *runs = countRuns(box.clicked);
    box.setChecked(true); // as the value pass does
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(widget<QCheckBox>(C::battleChat)->isChecked());
    model(C::hourOffset).setItemIndex(5);
    EXPECT_EQ(widget<QComboBox>(C::hourOffset)->currentIndex(), 5);
}

struct TypingCase {
    const char *typed;
    const char *shown;
};

void PrintTo(const TypingCase &typing, std::ostream *out)
{
    *out << '"' << typing.typed << '"';
}

class NumericEditTest : public UserActionTest, public ::testing::WithParamInterface<TypingCase> { };

TEST_P(NumericEditTest, TypedCharactersPassTheKeyFilter)
{
    model(C::zoomXSteps1).setEnabled(true);
    auto *edit = widget<QLineEdit>(C::zoomXSteps1);
    QTest::keyClicks(edit, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(model(C::zoomXSteps1).text(), edit->text());
}

INSTANTIATE_TEST_SUITE_P(Keys, NumericEditTest,
    ::testing::Values(TypingCase {"7", "7"}, TypingCase {"-12", "-12"}, TypingCase {"a", ""}, TypingCase {"1.5", "15"},
        TypingCase {"2x 3", "23"}));

TEST_F(UserActionTest, BackspaceStillDeletes)
{
    model(C::zoomXSteps1).setEnabled(true);
    auto *edit = widget<QLineEdit>(C::zoomXSteps1);
    QTest::keyClicks(edit, QStringLiteral("12"));
    keyTap(edit, Qt::Key_Backspace);
    EXPECT_EQ(model(C::zoomXSteps1).text(), QStringLiteral("1"));
}

TEST_F(UserActionTest, PastedTextPassesTheKeyFilter)
{
    model(C::daysToBeSaved).setEnabled(true);
    auto *edit = widget<QLineEdit>(C::daysToBeSaved);
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2"));
    keyTap(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(model(C::daysToBeSaved).text(), QStringLiteral("12"));
}

TEST_F(UserActionTest, GameFolderTakesAnyText)
{
    auto *edit = widget<QLineEdit>(C::gameFolderEdit);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("D:\\Игры\\"));
    keyTap(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("x."));
    EXPECT_EQ(model(C::gameFolderEdit).text(), QStringLiteral("D:\\Игры\\x."));
}

TEST_F(UserActionTest, TypingIntoTheHelpBoxIsReplacedByTheNextHelp)
{
    auto *help = widget<QPlainTextEdit>(C::helpBox);
    QTest::keyClicks(help->viewport(), QStringLiteral("x"));
    QTest::keyClicks(help, QStringLiteral("x"));
    ASSERT_NE(help->toPlainText(), texts::initialHelp);
    form().userSelectTab(1);
    form().userSelectTab(0);
    EXPECT_EQ(help->toPlainText(), texts::tabChangeHelp);
}

TEST_F(UserActionTest, PreviewIsShownUnscaledFromItsTopLeftCorner)
{
    QTemporaryDir dir;
    QImage picture(250, 250, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(224, 216, qRgb(0, 255, 0));
    const QString path = dir.filePath(QStringLiteral("preview.png"));
    ASSERT_TRUE(picture.save(path));

    model(C::skinPreview).setPicture(path);
    auto *image = widget<QLabel>(C::skinPreview);
    const QImage shown = image->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(225, 217));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(224, 216), qRgb(0, 255, 0));

    model(C::skinPreview).setPicture(QString());
    EXPECT_TRUE(image->pixmap().isNull());
}

class ReadThroughWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        folder.installShippedFiles();
        auto *edit = widget<QLineEdit>(C::gameFolderEdit);
        edit->selectAll();
        QTest::keyClicks(edit, folder.fieldText());
        ASSERT_EQ(model(C::gameFolderEdit).text(), folder.fieldText());
        mouseTap(widget(C::readButton), Qt::LeftButton);
        ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
    }

    GameFolder folder;
};

TEST_F(ReadThroughWindowTest, LoadedValuesAreDrawn)
{
    int ticked = 0;
    for (const Control &control : form().controls()) {
        EXPECT_TRUE(widgetShowsModel(window.controlWidget(control.id()), control));
        ticked += control.kind() == ControlKind::CheckBox && control.isChecked();
    }
    EXPECT_GT(ticked, 0);
    EXPECT_TRUE(widget<QCheckBox>(C::zoomX)->isChecked());
    EXPECT_FALSE(widget<QLineEdit>(C::zoomXSteps1)->text().isEmpty());
    EXPECT_TRUE(widget(C::saveButton)->isEnabled());
    EXPECT_FALSE(widget(C::readButton)->isEnabled());
    // The first words after a read say where the rest of the window's work is.
    EXPECT_EQ(widget<QPlainTextEdit>(C::helpBox)->toPlainText(),
        QString::fromUtf8("Справка по компонентам\nПравый щелчок по нижней полосе открывает меню: профили настроек, "
                          "значения по умолчанию, резервные копии, поиск папки с игрой. Сохранить изменения: Ctrl+S."));
    EXPECT_EQ(window.focusWidget(), widget(C::focusSink));
}

TEST_F(ReadThroughWindowTest, FocusMovesRunEnterAndExitOnce)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Control &step = model(C::zoomXSteps3);
    int *exits = countRuns(step.focusLeft);
    int *clicks = countRuns(step.clicked);

    mouseTap(widget(C::zoomXSteps3), Qt::LeftButton);
    EXPECT_EQ(*clicks, 1);
    EXPECT_EQ(widget<QPlainTextEdit>(C::helpBox)->toPlainText(), model(C::zoomX).hint());
    ASSERT_TRUE(widget(C::zoomXSteps3)->hasFocus());
    widget<QLineEdit>(C::zoomXSteps3)->selectAll();
    QTest::keyClicks(widget(C::zoomXSteps3), QStringLiteral("9"));
    keyTap(widget(C::zoomXSteps3), Qt::Key_Tab);
    EXPECT_TRUE(widget(C::zoomXSteps4)->hasFocus());
    EXPECT_EQ(*exits, 1);
    const QByteArray line = form().configDocument().line(form().lineOf(Setting::zoomXSteps));
    EXPECT_TRUE(line.contains("4,9,")) << line.toStdString();
}

TEST_F(ReadThroughWindowTest, MasterSwitchDisablesAndEnablesItsStepEdits)
{
    auto *zoomX = widget<QCheckBox>(C::zoomX);
    ASSERT_TRUE(zoomX->isChecked());
    mouseTap(zoomX, Qt::LeftButton, {}, QPoint(6, zoomX->height() / 2));
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(window.controlWidget(zoomStepControl(n))->isEnabled()) << n;
    EXPECT_EQ(widget<QPlainTextEdit>(C::helpBox)->toPlainText(), model(C::zoomX).hint());

    mouseTap(zoomX, Qt::LeftButton, {}, QPoint(6, zoomX->height() / 2));
    for (int n = 1; n <= 20; ++n)
        EXPECT_TRUE(window.controlWidget(zoomStepControl(n))->isEnabled()) << n;
}

// Enter works as on Windows: it presses the focused button, and in the folder field it reads.
class EnterKeyTest : public WindowTest {
protected:
    void SetUp() override
    {
        folder.installShippedFiles();
        model(C::gameFolderEdit).setText(folder.fieldText());
    }
    GameFolder folder;
};

TEST_F(EnterKeyTest, EnterInTheFolderFieldReads)
{
    for (const auto &[key, modifiers] : {std::pair {Qt::Key_Return, Qt::KeyboardModifiers()},
             std::pair {Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        keyTap(widget(C::gameFolderEdit), key, modifiers);
        EXPECT_TRUE(model(C::saveButton).isEnabled()) << key;
        EXPECT_EQ(model(C::gameFolderEdit).text(), folder.fieldText());
        form().reset();
    }
    EXPECT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EnterKeyTest, EnterPressesTheFocusedButtonAndNothingElse)
{
    keyTap(widget(C::readButton), Qt::Key_Return);
    ASSERT_TRUE(model(C::saveButton).isEnabled());
    // In an edit of a setting and on a check box, Enter changes nothing.
    const QString height = model(C::heightOffset).text();
    keyTap(widget(C::heightOffset), Qt::Key_Return);
    EXPECT_EQ(model(C::heightOffset).text(), height);
    const bool ticked = model(C::battleChat).isChecked();
    keyTap(widget(C::battleChat), Qt::Key_Return);
    EXPECT_EQ(model(C::battleChat).isChecked(), ticked);
    EXPECT_TRUE(model(C::saveButton).isEnabled());

    keyTap(widget(C::resetButton), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(model(C::saveButton).isEnabled());
    EXPECT_TRUE(model(C::readButton).isEnabled());
}

TEST_F(UserActionTest, AnEditOutOfRangeIsDrawnInRedAndBackAgain)
{
    Control &edit = model(C::arcadeDistanceMax);
    auto *w = widget<QLineEdit>(C::arcadeDistanceMax);
    const QColor usual = w->palette().color(QPalette::Text);
    edit.setOutOfRange(true);
    EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::red));
    edit.setOutOfRange(false);
    EXPECT_EQ(w->palette().color(QPalette::Text), usual);
}

} // namespace
} // namespace zarn::test

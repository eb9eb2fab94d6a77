/*
 * Drives the window under test as a user would, with presses and releases sent to its widgets, and
 * compares what a widget shows with the model behind it. The helpers report through assertion
 * results or assertions, so a failure names the control or the step that went wrong. Answering a
 * modal box is the one step that works ahead: it queues the keys first, and they are sent once the
 * event loop of the box runs.
 */
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace zarn::test {

namespace {

QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

::testing::AssertionResult WindowTest::showAndRead(const QString &gameFolderField)
{
    model(ControlId::gameFolderEdit).setText(gameFolderField);
    window.show();
    window.activateWindow();
    // The result is kept and the click made all the same; an inactive window is then reported
    // ahead of a failed read.
    const bool active = QTest::qWaitForWindowActive(&window);
    mouseTap(widget(ControlId::readButton), Qt::LeftButton);
    if (!active)
        return ::testing::AssertionFailure() << "the window did not become active";
    if (!widget(ControlId::saveButton)->isEnabled())
        return ::testing::AssertionFailure() << "the read left the save disabled";
    return ::testing::AssertionSuccess();
}

// With no point given, QTest clicks the centre of the widget.
void mouseTap(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    QTest::mousePress(widget, button, modifiers, at);
    QTest::mouseRelease(widget, button, modifiers, at);
}

void keyTap(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(widget, key, modifiers);
    QTest::keyRelease(widget, key, modifiers);
}

::testing::AssertionResult widgetShowsModel(QWidget *widget, const Control &model)
{
    // Starts each failure with the name of the control, as callers compare many controls in a
    // loop.
    auto fail = [&model]() { return ::testing::AssertionFailure() << model.name().toStdString() << ": "; };
    if (!widget)
        return fail() << "no widget";
    // Counts a disabled parent between the widget and its window, but not the window itself.
    if (widget->isEnabledTo(widget->window()) != model.isEnabled())
        return fail() << "enabled " << widget->isEnabledTo(widget->window()) << " vs " << model.isEnabled();
    // The cast gives null for other kinds of widget, so each check below applies to its own kind
    // alone.
    if (auto *box = qobject_cast<QCheckBox *>(widget); box && box->isChecked() != model.isChecked())
        return fail() << "ticked " << box->isChecked() << " vs " << model.isChecked();
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        if (itemsOf(list) != model.items())
            return fail() << "items " << itemsOf(list).join(QLatin1Char(',')).toStdString();
        if (list->currentIndex() != model.itemIndex())
            return fail() << "selected " << list->currentIndex() << " vs " << model.itemIndex();
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && edit->text() != model.text())
        return fail() << "text '" << edit->text().toStdString() << "' vs '" << model.text().toStdString() << "'";
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget); memo && memo->toPlainText() != model.text())
        return fail() << "memo '" << memo->toPlainText().toStdString() << "'";
    if (auto *pages = qobject_cast<QTabWidget *>(widget); pages && pages->currentIndex() != model.itemIndex())
        return fail() << "page " << pages->currentIndex() << " vs " << model.itemIndex();
    // The kind is asked as well, because the preview is a QLabel too and shows a picture, not a
    // caption.
    if (auto *label = qobject_cast<QLabel *>(widget);
        label && model.kind() == ControlKind::Label && label->text() != model.text())
        return fail() << "caption '" << label->text().toStdString() << "'";
    return ::testing::AssertionSuccess();
}

void answerNextBox(Qt::Key key, QStringList &buttons)
{
    answerNextBox(QList<QKeyCombination> {key}, buttons);
}

void answerNextBox(const QList<QKeyCombination> &keys, QStringList &buttons)
{
    // Call this before opening the box, from the same thread. The keys are copied, but the button
    // list is held by reference and has to live until the box has been answered.
    QTimer::singleShot(0, [keys, &buttons] {
        // A key can close and destroy the box; the guarded pointer then turns null and the loop
        // stops.
        const QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        // The focus is looked up anew for each key, since Tab moves it.
        for (const QKeyCombination key : keys) {
            ASSERT_TRUE(box && box->isVisible()) << "the box went before its last key";
            keyTap(box->focusWidget() ? box->focusWidget() : box.data(), key.key(), key.keyboardModifiers());
        }
    });
}

} // namespace zarn::test

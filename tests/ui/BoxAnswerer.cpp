/*
 * Answers dialogs through an event filter on the whole application. When a dialog's window is
 * shown, the filter queues a call that notes the dialog's role and presses the keys meant for it.
 * The given answers are used up from front to back, and the destructor fails the test if some are
 * left, so the object has to enclose the action that opens the boxes.
 */
#include "BoxAnswerer.h"

#include "WindowTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <gtest/gtest.h>

#include <utility>

namespace zarn::test {

BoxAnswerer::BoxAnswerer(QList<Keys> answers)
    : answers_(std::move(answers))
{
    qApp->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer()
{
    qApp->removeEventFilter(this);
    EXPECT_TRUE(answers_.isEmpty()) << answers_.size() << " answers were not asked for";
}

bool BoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    // A modal box is shown before its event loop starts; the answer is queued into that loop.
    auto *box = qobject_cast<QDialog *>(watched);
    // The box is held by a QPointer because it may be gone before the queued call runs; answer()
    // then gets null and returns.
    if (event->type() == QEvent::Show && box && box->isWindow() && !qobject_cast<QProgressDialog *>(box))
        QMetaObject::invokeMethod(
            this, [this, guarded = QPointer<QWidget>(box)] { answer(guarded); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void BoxAnswerer::answer(QWidget *box)
{
    if (!box || !box->isVisible())
        return;
    // Only X11 keeps window roles; elsewhere a box goes by its icon, which says the same.
    QString role = box->windowRole();
    if (qobject_cast<QFileDialog *>(box)) {
        role = QStringLiteral("folder");
    } else if (auto *message = qobject_cast<QMessageBox *>(box)) {
        const QString kind = message->icon() == QMessageBox::Question ? QStringLiteral("question")
            : message->icon() == QMessageBox::Critical                ? QStringLiteral("error")
                                                                      : QStringLiteral("message");
#ifndef Q_OS_WIN
        EXPECT_EQ(role, kind) << message->text().toStdString();
#endif
        role = kind;
    }
    roles << role;
    Keys keys {Qt::Key_Return};
    if (role != QStringLiteral("message") && role != QStringLiteral("error"))
        keys = answers_.isEmpty() ? Keys {Qt::Key_Escape} : answers_.takeFirst();
    const QPointer<QWidget> guarded(box);
    for (const QKeyCombination key : keys) {
        // The key before may have closed or deleted the box, and a Tab moves the focus, so both
        // are looked up again for each key.
        if (!guarded || !guarded->isVisible())
            break;
        QWidget *focus = guarded->focusWidget();
        keyTap(focus ? focus : guarded.data(), key.key(), key.keyboardModifiers());
    }
    // A box left open would keep its event loop running and hang the test, so it is rejected once
    // the failure is noted.
    if (guarded && guarded->isVisible()) {
        ADD_FAILURE() << "the " << role.toStdString() << " box did not take its answer";
        if (auto *dialog = qobject_cast<QDialog *>(guarded.data()))
            dialog->reject();
    }
}

} // namespace zarn::test

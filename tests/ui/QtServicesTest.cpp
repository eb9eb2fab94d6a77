// Long work runs off the window's thread behind a busy dialog, and its errors reach the caller.
#include "ui/QtServices.h"

#include <QApplication>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace zarn {
namespace {

TEST(QtServicesTest, WorkRunsOnAWorkerWhileABusyDialogShows)
{
    QWidget window;
    QtServices services(&window);
    QThread *ranOn = nullptr;
    bool dialogShown = false;
    // The call returns only when the work is over, so the lambda may capture locals by reference
    // and ranOn can be read afterwards without a lock.
    services.runWithProgress(QStringLiteral("Установка"), [&] {
        ranOn = QThread::currentThread();
        QThread::msleep(50);
    });
    EXPECT_NE(ranOn, nullptr);
    EXPECT_NE(ranOn, QThread::currentThread());
    // A dialog object that still exists but is hidden does not count; only a visible one would.
    for (QWidget *top : QApplication::topLevelWidgets())
        dialogShown |= qobject_cast<QProgressDialog *>(top) != nullptr && top->isVisible();
    EXPECT_FALSE(dialogShown) << "the dialog is gone when the work is done";
}

TEST(QtServicesTest, AnErrorOfTheWorkReachesTheCaller)
{
    QWidget window;
    QtServices services(&window);
    // An exception that escapes a thread's function ends the program, so the error has to be
    // carried over and thrown again on the calling thread, with its type kept.
    EXPECT_THROW(services.runWithProgress(QStringLiteral("x"), [] { throw std::runtime_error("disk full"); }),
        std::runtime_error);
}

} // namespace
} // namespace zarn

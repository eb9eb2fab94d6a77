#include "ui/AfterFirstDrawing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace zarn {

AfterFirstDrawing::AfterFirstDrawing(QGuiApplication &app, std::function<void()> task)
    : QObject(&app)
    , task_(std::move(task))
{
    app.installEventFilter(this);
}

bool AfterFirstDrawing::eventFilter(QObject *watched, QEvent *event)
{
    // A window is drawn as it is exposed; the task follows once that event has been handled. The
    // filter goes at once, so that no later event is looked at.
    if (event->type() == QEvent::Expose) {
        if (const auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                task_();
                deleteLater();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zarn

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
    // A window is drawn as it is exposed; the task follows once that event has been handled.
    if (event->type() == QEvent::Expose && !pending_) {
        if (const auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed()) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                task_();
                deleteLater();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zarn

#pragma once

#include <QObject>

#include <functional>

class QGuiApplication;

namespace zarn {

// Runs a task once, right after the application's first window has been exposed and drawn: for
// work the window's first contents need not wait for. Owned by the application; it goes once the
// task has run.
class AfterFirstDrawing final : public QObject {
public:
    AfterFirstDrawing(QGuiApplication &app, std::function<void()> task);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> task_;
};

} // namespace zarn

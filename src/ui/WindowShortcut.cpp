/*
 * Hangs a window-wide key action on the window: the constructor's parent gives ownership, while
 * addAction makes the keys active there.
 */
#include "ui/WindowShortcut.h"

#include <QAction>
#include <QWidget>

namespace zarn {

void addWindowShortcut(QWidget *window, const QList<QKeySequence> &keys, std::function<void()> work)
{
    auto *action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, std::move(work));
    window->addAction(action);
}

} // namespace zarn

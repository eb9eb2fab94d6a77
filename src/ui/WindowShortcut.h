#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QWidget;

namespace zarn {

// Keys that run WORK anywhere in WINDOW, a field with the focus included, without a menu or button
// being chosen; the action belongs to the window.
void addWindowShortcut(QWidget *window, const QList<QKeySequence> &keys, std::function<void()> work);

} // namespace zarn

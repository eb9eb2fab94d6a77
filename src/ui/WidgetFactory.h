#pragma once

#include "settings/ControlTable.h"

class QWidget;

namespace zarn {

// Makes the widget of one control of the table as it looks before its model draws it: kind, object
// name, place, caption, tooltip, font weight. A tab page is added to its page control.
QWidget *createControlWidget(const ControlEntry &entry, QWidget *parent);

} // namespace zarn

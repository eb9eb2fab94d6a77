#pragma once

#include <QFont>

namespace zarn {

// The font of the window and every control: a sans serif with the metrics the layout was made for.
QFont windowFont();

} // namespace zarn

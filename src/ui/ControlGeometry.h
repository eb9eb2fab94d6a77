#pragma once

#include <QString>

namespace zarn {

class MainWindow;

// Where every control of the control table lies in the window, as scripts that drive the real
// window click it: one line per control, "NAME<TAB>X<TAB>Y<TAB>WIDTH<TAB>HEIGHT", in the window's
// own coordinates as Qt laid it out on this display. A tab page's line gives its tab in the tab
// bar, which is where a click shows the page. Every page is built for it.
QString controlGeometryListing(MainWindow &window);

} // namespace zarn

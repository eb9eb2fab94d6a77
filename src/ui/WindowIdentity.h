#pragma once

class QGuiApplication;

namespace zarn {

// What a desktop knows the program's windows by: the program's icon (on Windows the executable's
// own icon serves) and its desktop file name, the menu entry's id, which ties the windows to that
// entry on Wayland and in the desktops' task lists. The icon is set once a window has first been drawn.
void setProgramIdentity(QGuiApplication &app);

} // namespace zarn

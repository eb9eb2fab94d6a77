#pragma once

class QMenu;
class QWidget;

namespace zarn {

class WindowLogic;

// The bottom panel's context menu: "Сохранить профиль настроек…", "Загрузить профиль настроек…",
// "Вернуть значения модификации по умолчанию…" and "Перенести настройки из резервной копии…",
// enabled only while a read document is loaded (the last one also needs a backup beside the
// files), and "Найти папку с игрой…", always. Each item shows its shortcut, which works anywhere in
// the window, as Ctrl+S does for "Сохранить изменения". The panel keeps its place and look; only a
// right click on it opens the menu.
void attachProfileMenu(QWidget *panel, WindowLogic &logic);
// The items, each run as one event of the player's when chosen.
void fillProfileMenu(QMenu &menu, WindowLogic &logic);

} // namespace zarn

#pragma once

class QMenu;
class QWidget;

namespace zarn {

class SettingsForm;

// The bottom panel's context menu: "Сохранить профиль настроек…" and "Загрузить профиль настроек…",
// enabled only while a read document is loaded. The panel keeps its place and look; only a right
// click on it opens the menu.
void attachProfileMenu(QWidget *panel, SettingsForm &form);
// The two items, each run as one event of the player's when chosen.
void fillProfileMenu(QMenu &menu, SettingsForm &form);

} // namespace zarn

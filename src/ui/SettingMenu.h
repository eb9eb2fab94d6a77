#pragma once

#include "settings/ControlIds.h"
#include "settings/SettingsProfile.h"

#include <optional>

class QMenu;
class QWidget;

namespace zarn {

class SettingsForm;

// The setting, or the skin, whose value a control shows: its own controls and the one label that
// names it alone; none for any other control.
std::optional<profile::ProfileKey> settingShownBy(ControlId id);

// Each setting's context menu, on its controls and its label: "Вернуть значение из файла",
// "Вернуть значение по умолчанию", then undo and redo with their keys; each item greyed when it
// has nothing to do. A field's menu holds its cut, copy and paste below them.
void attachSettingMenu(QWidget *widget, profile::ProfileKey key, SettingsForm &form);
void fillSettingMenu(QMenu &menu, profile::ProfileKey key, SettingsForm &form);

// The keys of the edit history: the platform's undo and redo, and Ctrl+Y as well.
QList<QKeySequence> undoKeys();
QList<QKeySequence> redoKeys();

} // namespace zarn

#pragma once

namespace zarn {
class SettingsForm;
}

namespace zarn::profile {

// The bottom panel's menu. Both items work only while a read document is loaded.
bool profileMenuEnabled(SettingsForm &form);
// "Сохранить профиль настроек…": asks for a file and writes the read settings into it, then says
// so, naming the settings whose values a profile cannot carry.
void saveProfileChosen(SettingsForm &form);
// "Загрузить профиль настроек…": asks for a profile and fills the controls from it as the player
// would, then says what changed (old → new) and what could not; saving is left to the player, as
// after any edit.
void loadProfileChosen(SettingsForm &form);

} // namespace zarn::profile

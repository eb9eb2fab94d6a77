#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace zarn {

// Each of the settings of mod_zarn.json that the window edits, once, in the order in which they are
// located: its identifier, which is its key as the file spells it; how its line is found; and the
// setting whose line starts the search range (read only by the AfterStart and AfterArmor rules,
// the setting itself elsewhere).
// clang-format off
#define ZARN_SETTINGS(X) \
    X(battleChat, Section, battleChat) \
    X(cleaner, Section, cleaner) \
    X(resultInformer, Section, resultInformer) \
    X(battleGui, Section, battleGui) \
    X(playersPanelState, AfterStart, battleGui) \
    X(noBinoculars, Section, noBinoculars) \
    X(scrollSensitivity, Section, scrollSensitivity) \
    X(zoomX, Section, zoomX) \
    X(zoomXSteps, Whole, zoomXSteps) \
    X(arcadeScroll, Whole, arcadeScroll) \
    X(zoomIndicator, Section, zoomIndicator) \
    X(zoomDistance, Section, zoomDistance) \
    X(arcadeDistance, Whole, arcadeDistance) \
    X(artilleryDistance, Whole, artilleryDistance) \
    X(squadFunctional, Section, squadFunctional) \
    X(minimapAnglesFix, Key, minimapAnglesFix) \
    X(hideDynSquadMessages, Key, hideDynSquadMessages) \
    X(showBattleRibbons, Key, showBattleRibbons) \
    X(cameraOptions, Section, cameraOptions) \
    X(noGlideCamera, Key, noGlideCamera) \
    X(noFlashBang, Key, noFlashBang) \
    X(noShockWave, Key, noShockWave) \
    X(defaultZoom, Section, defaultZoom) \
    X(hangar, Section, hangar) \
    X(autoEquip, Section, autoEquip) \
    X(messagesCleaner, Section, messagesCleaner) \
    X(popUpMessages, Key, popUpMessages) \
    X(systemLog, Key, systemLog) \
    X(battleLoading, Section, battleLoading) \
    X(changeTitle, Key, changeTitle) \
    X(usePlayerPosition, Key, usePlayerPosition) \
    X(loginWindow, Section, loginWindow) \
    X(autoLogin, Key, autoLogin) \
    X(saveServer, Key, saveServer) \
    X(reducedArmor, Section, reducedArmor) \
    X(enable_flash, Key, enable_flash) \
    X(sessionStatistic, Section, sessionStatistic) \
    X(autoReset, Key, autoReset) \
    X(daysToBeSaved, Key, daysToBeSaved) \
    X(hourOffset, Key, hourOffset) \
    X(processOnlyStatBattles, Key, processOnlyStatBattles) \
    X(statBySession, Key, statBySession) \
    X(debugButton, DebugButton, debugButton) \
    X(trackUI, AfterArmor, reducedArmor) \
    X(enemysOnly, Key, enemysOnly) \
    X(arcade, AfterArmor, reducedArmor) \
    X(sniper, AfterArmor, reducedArmor) \
    X(sixthSenseDuration, Whole, sixthSenseDuration) \
    X(heightOffset, AfterStart, cameraOptions) \
    X(defaultZoomValue, Whole, defaultZoomValue) \
    X(equipKey, AfterStart, autoEquip)
// clang-format on

enum class Setting : int {
#define ZARN_SETTING_IDENTIFIER(name, rule, start) name,
    ZARN_SETTINGS(ZARN_SETTING_IDENTIFIER)
#undef ZARN_SETTING_IDENTIFIER
};
#define ZARN_SETTING_ONE(name, rule, start) +1
inline constexpr int kSettingsInTable = 0 ZARN_SETTINGS(ZARN_SETTING_ONE);
#undef ZARN_SETTING_ONE

// How a setting's line is found.
enum class SearchRule {
    Section, // S: the first "enable" line at or after the last line holding the key
    Key, // K: the last line holding the key
    Whole, // W: the last line holding the key; keeps the old index when there is none
    AfterStart, // A: the last line holding the key at or after the start setting's line
    AfterArmor, // R: the last line holding the key among the 21 lines from reducedArmor's line
    DebugButton, // D: the last "enable" line among the 6 lines from the "debugButton" line
};

struct SettingRow {
    Setting setting;
    const char *key; // without quotes
    SearchRule rule;
    Setting start; // for AfterStart and AfterArmor: the setting whose line starts the range
};

const std::array<SettingRow, kSettingsInTable> &settingTable();
inline const SettingRow &settingRow(Setting s)
{
    return settingTable()[static_cast<size_t>(s)];
}
inline int settingIndex(Setting s)
{
    return static_cast<int>(s);
}

// The setting whose key is name, if any.
std::optional<Setting> settingNamed(const QString &name);

// The key text of a setting: its key in double quotes.
QByteArray keyText(Setting s);
inline const QByteArray kEnableKeyText = QByteArrayLiteral("\"enable\"");
// The key text that stands on the setting's own line: "enable" for the settings found through
// their section, the setting's own key for the others.
QByteArray lineKeyText(Setting s);

} // namespace zarn

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace zarn {

// The 51 settings of mod_zarn.json that the window edits, in the order in which they are located.
enum class Setting : int {
    battleChat,
    cleaner,
    resultInformer,
    battleGui,
    playersPanelState,
    noBinoculars,
    scrollSensitivity,
    zoomX,
    zoomXSteps,
    arcadeScroll,
    zoomIndicator,
    zoomDistance,
    arcadeDistance,
    artilleryDistance,
    squadFunctional,
    minimapAnglesFix,
    hideDynSquadMessages,
    showBattleRibbons,
    cameraOptions,
    noGlideCamera,
    noFlashBang,
    noShockWave,
    defaultZoom,
    hangar,
    autoEquip,
    messagesCleaner,
    popUpMessages,
    systemLog,
    battleLoading,
    changeTitle,
    usePlayerPosition,
    loginWindow,
    autoLogin,
    saveServer,
    reducedArmor,
    enable_flash,
    sessionStatistic,
    autoReset,
    daysToBeSaved,
    hourOffset,
    processOnlyStatBattles,
    statBySession,
    debugButton,
    trackUI,
    enemysOnly,
    arcade,
    sniper,
    sixthSenseDuration,
    heightOffset,
    defaultZoomValue,
    equipKey,
};
inline constexpr int kSettingCount = 51;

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
    const char *lineVariable; // the name the index variable goes by: lnBattleChat, ...
    bool isSwitch; // a bool setting edited by a check box named like the key
};

const std::array<SettingRow, kSettingCount> &settingTable();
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

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zarn {

// Each of the settings of mod_zarn.json that the window edits, once, in the order in which they are
// located: its identifier, which is its key as the file spells it; how its line is found; the
// setting whose line starts the search range (read only by the AfterStart and AfterArmor rules,
// the setting itself elsewhere); the shape of its value; how the read takes the value out of its
// line, where that is not the way of its kind; and, for a setting that is not a switch,
// the whole line its edits write, %1 and %2 standing for the parts of the value. A switch's line is
// never written whole: its word true or false is swapped. The odd blanks of the lines are the
// shipped file's, kept so that an edit changes a line's value and nothing else of it, and a file
// saved unchanged stays byte for byte the same. What the window shows for a
// setting, and which controls edit it, is the control side's (settings/SettingControls.h).
// clang-format off
#define ZARN_SETTINGS(X) \
    X(battleChat, Section, battleChat, Switch, ByKind, nullptr) \
    X(cleaner, Section, cleaner, Switch, ByKind, nullptr) \
    X(resultInformer, Section, resultInformer, Switch, ByKind, nullptr) \
    X(battleGui, Section, battleGui, Switch, ByKind, nullptr) \
    X(playersPanelState, AfterStart, battleGui, Word, ByKind, "\t\t\"playersPanelState\": \"%1\",") \
    X(noBinoculars, Section, noBinoculars, Switch, ByKind, nullptr) \
    X(scrollSensitivity, Section, scrollSensitivity, Switch, ByKind, nullptr) \
    X(zoomX, Section, zoomX, Switch, ByKind, nullptr) \
    X(zoomXSteps, Whole, zoomXSteps, Steps, ByKind, "\t\t\"zoomXSteps\": [%1]") \
    X(arcadeScroll, Whole, arcadeScroll, Item, LastCharacterItem, "\t\t\"arcadeScroll\": %1") \
    X(zoomIndicator, Section, zoomIndicator, Switch, ByKind, nullptr) \
    X(zoomDistance, Section, zoomDistance, Switch, ByKind, nullptr) \
    X(arcadeDistance, Whole, arcadeDistance, Pair, ByKind, "\t\t\"arcadeDistance\": [%1,%2],") \
    X(artilleryDistance, Whole, artilleryDistance, Pair, ByKind, "\t\t\"artilleryDistance\": [%1,%2]") \
    X(squadFunctional, Section, squadFunctional, Switch, ByKind, nullptr) \
    X(minimapAnglesFix, Key, minimapAnglesFix, Switch, ByKind, nullptr) \
    X(hideDynSquadMessages, Key, hideDynSquadMessages, Switch, ByKind, nullptr) \
    X(showBattleRibbons, Key, showBattleRibbons, Switch, ByKind, nullptr) \
    X(cameraOptions, Section, cameraOptions, Switch, ByKind, nullptr) \
    X(noGlideCamera, Key, noGlideCamera, Switch, ByKind, nullptr) \
    X(noFlashBang, Key, noFlashBang, Switch, ByKind, nullptr) \
    X(noShockWave, Key, noShockWave, Switch, ByKind, nullptr) \
    X(defaultZoom, Section, defaultZoom, Switch, ByKind, nullptr) \
    X(hangar, Section, hangar, Switch, ByKind, nullptr) \
    X(autoEquip, Section, autoEquip, Switch, ByKind, nullptr) \
    X(messagesCleaner, Section, messagesCleaner, Switch, ByKind, nullptr) \
    X(popUpMessages, Key, popUpMessages, Switch, ByKind, nullptr) \
    X(systemLog, Key, systemLog, Switch, ByKind, nullptr) \
    X(battleLoading, Section, battleLoading, Switch, ByKind, nullptr) \
    X(changeTitle, Key, changeTitle, Switch, ByKind, nullptr) \
    X(usePlayerPosition, Key, usePlayerPosition, Switch, ByKind, nullptr) \
    X(loginWindow, Section, loginWindow, Switch, ByKind, nullptr) \
    X(autoLogin, Key, autoLogin, Switch, ByKind, nullptr) \
    X(saveServer, Key, saveServer, Switch, ByKind, nullptr) \
    X(reducedArmor, Section, reducedArmor, Switch, ByKind, nullptr) \
    X(enable_flash, Key, enable_flash, Switch, ByKind, nullptr) \
    X(sessionStatistic, Section, sessionStatistic, Switch, ByKind, nullptr) \
    X(autoReset, Key, autoReset, Switch, ByKind, nullptr) \
    X(daysToBeSaved, Key, daysToBeSaved, Whole, ByKind, " \t\t\"daysToBeSaved\": %1,") \
    X(hourOffset, Key, hourOffset, Item, ByKind, " \t\t\"hourOffset\": %1,") \
    X(processOnlyStatBattles, Key, processOnlyStatBattles, Switch, ByKind, nullptr) \
    X(statBySession, Key, statBySession, Switch, ByKind, nullptr) \
    X(debugButton, DebugButton, debugButton, Switch, ByKind, nullptr) \
    X(trackUI, AfterArmor, reducedArmor, Switch, ByKind, nullptr) \
    X(enemysOnly, Key, enemysOnly, Switch, ByKind, nullptr) \
    X(arcade, AfterArmor, reducedArmor, Pair, ByKind, "\t  \t\"arcade\": [%1,%2],") \
    X(sniper, AfterArmor, reducedArmor, Pair, ByKind, "\t  \t\"sniper\": [%1,%2]") \
    X(sixthSenseDuration, Whole, sixthSenseDuration, Tenths, ByKind, " \t\t\"sixthSenseDuration\": %1.%2,") \
    X(heightOffset, AfterStart, cameraOptions, Whole, WholePart, "\t\t\"heightOffset\": %1.0") \
    X(defaultZoomValue, Whole, defaultZoomValue, Whole, ByKind, " \t\t\"defaultZoomValue\": %1") \
    X(equipKey, AfterStart, autoEquip, Word, KeyFromF, " \t\t\"equipKey\": \"%1\"")
// clang-format on

enum class Setting : int {
#define ZARN_SETTING_IDENTIFIER(name, rule, start, kind, read, line) name,
    ZARN_SETTINGS(ZARN_SETTING_IDENTIFIER)
#undef ZARN_SETTING_IDENTIFIER
};
#define ZARN_SETTING_ONE(name, rule, start, kind, read, line) +1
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

// The shape of a setting's value, which also decides what a value must be to be written: a list's
// value is one of its items, a number is what text::isNumber or text::isWholeNumber accept.
enum class ValueKind {
    Switch, // true or false
    Word, // a word that is an item of a list
    Item, // a whole number that is an item of a list
    Tenths, // seconds with one decimal
    Whole, // a whole number (the default zoom may have a fraction)
    Pair, // two whole numbers in brackets
    Steps, // up to twenty whole numbers in brackets
};

// The kind of each setting, by its place in the table, for checks the compiler makes.
inline constexpr std::array<ValueKind, kSettingsInTable> kSettingKinds = {
#define ZARN_SETTING_KIND(name, rule, start, kind, read, line) ValueKind::kind,
    ZARN_SETTINGS(ZARN_SETTING_KIND)
#undef ZARN_SETTING_KIND
};
inline constexpr int kSwitchCount = [] {
    int count = 0;
    for (const ValueKind kind : kSettingKinds)
        count += kind == ValueKind::Switch ? 1 : 0;
    return count;
}();
constexpr ValueKind settingKind(Setting s)
{
    return kSettingKinds[static_cast<size_t>(s)];
}

// How the read takes a value out of its line. Most settings are read the way of their kind; a few
// by the odd cuts of the file's own editor, kept so that a file reads the same in both.
enum class ValueRead {
    ByKind,
    LastCharacterItem, // the list item numbered by the line's last character
    WholePart, // the number up to its dot; the line writes the decimal part itself
    KeyFromF, // two characters from the first capital F
};

struct SettingRow {
    Setting setting;
    const char *key; // without quotes
    SearchRule rule;
    Setting start; // for AfterStart and AfterArmor: the setting whose line starts the range
    ValueKind kind;
    ValueRead read;
    const char *lineTemplate; // null for a switch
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

inline ValueKind valueKindOf(Setting s)
{
    return settingRow(s).kind;
}

// The line a setting's edits write: its template with the parts of the value put in, as UTF-8.
QByteArray settingLine(Setting s, const QStringList &parts);

// The setting whose key is name, if any.
std::optional<Setting> settingNamed(const QString &name);

// The key text of a setting: its key in double quotes.
QByteArray keyText(Setting s);
inline const QByteArray kEnableKeyText = QByteArrayLiteral("\"enable\"");
// The key text that stands on the setting's own line: "enable" for the settings found through
// their section, the setting's own key for the others.
QByteArray lineKeyText(Setting s);

} // namespace zarn

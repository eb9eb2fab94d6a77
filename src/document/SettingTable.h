#pragma once

#include "document/ValueRange.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zarn {

// Each of the settings of mod_zarn.json that the window edits, once, in the order in which they are
// located: its identifier, which is its key as the file spells it; how its line is found; the
// setting whose line starts the search range (read only by the AfterStart and AfterArmor rules,
// the setting itself elsewhere); the shape of its value; how the read takes the value out of its
// line, where that is not the way of its kind; the setting it is read right after (itself when it
// is read in its own turn); the range its values must keep (below); and, for a setting that is not
// a switch, the whole line its edits write, %1 and %2 standing for the parts of the value. A
// switch's line is never written whole: its word true or false is swapped. The odd blanks of the
// lines are the shipped file's, kept so that an edit changes a line's value and nothing else of
// it, and a file saved unchanged stays byte for byte the same. How each kind of value is read,
// written and carried is its value type's (settings/ValueType.h); what the window shows for a
// setting, and which controls edit it, is the control side's (settings/SettingControls.h).
// clang-format off
#define ZARN_SETTINGS(X) \
    X(battleChat, Section, battleChat, Switch, ByKind, battleChat, anyValue(), nullptr) \
    X(cleaner, Section, cleaner, Switch, ByKind, cleaner, anyValue(), nullptr) \
    X(resultInformer, Section, resultInformer, Switch, ByKind, resultInformer, anyValue(), nullptr) \
    X(battleGui, Section, battleGui, Switch, ByKind, battleGui, anyValue(), nullptr) \
    X(playersPanelState, AfterStart, battleGui, Word, ByKind, battleGui, anyValue(), "\t\t\"playersPanelState\": \"%1\",") \
    X(noBinoculars, Section, noBinoculars, Switch, ByKind, noBinoculars, anyValue(), nullptr) \
    X(scrollSensitivity, Section, scrollSensitivity, Switch, ByKind, scrollSensitivity, anyValue(), nullptr) \
    X(zoomX, Section, zoomX, Switch, ByKind, zoomX, anyValue(), nullptr) \
    X(zoomXSteps, Whole, zoomXSteps, Steps, ByKind, zoomXSteps, ascendingSteps(1, 60, 4, 20), "\t\t\"zoomXSteps\": [%1]") \
    X(arcadeScroll, Whole, arcadeScroll, Item, LastCharacterItem, arcadeScroll, anyValue(), "\t\t\"arcadeScroll\": %1") \
    X(zoomIndicator, Section, zoomIndicator, Switch, ByKind, zoomIndicator, anyValue(), nullptr) \
    X(zoomDistance, Section, zoomDistance, Switch, ByKind, zoomDistance, anyValue(), nullptr) \
    X(arcadeDistance, Whole, arcadeDistance, Pair, CommaAfterPair, arcadeDistance, between(1, 400), "\t\t\"arcadeDistance\": [%1,%2],") \
    X(artilleryDistance, Whole, artilleryDistance, Pair, ByKind, artilleryDistance, between(1, 400), "\t\t\"artilleryDistance\": [%1,%2]") \
    X(squadFunctional, Section, squadFunctional, Switch, ByKind, squadFunctional, anyValue(), nullptr) \
    X(minimapAnglesFix, Key, minimapAnglesFix, Switch, ByKind, minimapAnglesFix, anyValue(), nullptr) \
    X(hideDynSquadMessages, Key, hideDynSquadMessages, Switch, ByKind, hideDynSquadMessages, anyValue(), nullptr) \
    X(showBattleRibbons, Key, showBattleRibbons, Switch, ByKind, showBattleRibbons, anyValue(), nullptr) \
    X(cameraOptions, Section, cameraOptions, Switch, ByKind, cameraOptions, anyValue(), nullptr) \
    X(noGlideCamera, Key, noGlideCamera, Switch, ByKind, noGlideCamera, anyValue(), nullptr) \
    X(noFlashBang, Key, noFlashBang, Switch, ByKind, noFlashBang, anyValue(), nullptr) \
    X(noShockWave, Key, noShockWave, Switch, ByKind, noShockWave, anyValue(), nullptr) \
    X(defaultZoom, Section, defaultZoom, Switch, ByKind, defaultZoom, anyValue(), nullptr) \
    X(hangar, Section, hangar, Switch, ByKind, hangar, anyValue(), nullptr) \
    X(autoEquip, Section, autoEquip, Switch, ByKind, autoEquip, anyValue(), nullptr) \
    X(messagesCleaner, Section, messagesCleaner, Switch, ByKind, messagesCleaner, anyValue(), nullptr) \
    X(popUpMessages, Key, popUpMessages, Switch, ByKind, popUpMessages, anyValue(), nullptr) \
    X(systemLog, Key, systemLog, Switch, ByKind, systemLog, anyValue(), nullptr) \
    X(battleLoading, Section, battleLoading, Switch, ByKind, battleLoading, anyValue(), nullptr) \
    X(changeTitle, Key, changeTitle, Switch, ByKind, changeTitle, anyValue(), nullptr) \
    X(usePlayerPosition, Key, usePlayerPosition, Switch, ByKind, usePlayerPosition, anyValue(), nullptr) \
    X(loginWindow, Section, loginWindow, Switch, ByKind, loginWindow, anyValue(), nullptr) \
    X(autoLogin, Key, autoLogin, Switch, ByKind, autoLogin, anyValue(), nullptr) \
    X(saveServer, Key, saveServer, Switch, ByKind, saveServer, anyValue(), nullptr) \
    X(reducedArmor, Section, reducedArmor, Switch, ByKind, reducedArmor, anyValue(), nullptr) \
    X(enable_flash, Key, enable_flash, Switch, ByKind, enable_flash, anyValue(), nullptr) \
    X(sessionStatistic, Section, sessionStatistic, Switch, ByKind, sessionStatistic, anyValue(), nullptr) \
    X(autoReset, Key, autoReset, Switch, ByKind, autoReset, anyValue(), nullptr) \
    X(daysToBeSaved, Key, daysToBeSaved, Whole, ByKind, daysToBeSaved, atLeast(1), " \t\t\"daysToBeSaved\": %1,") \
    X(hourOffset, Key, hourOffset, Item, ByKind, hourOffset, anyValue(), " \t\t\"hourOffset\": %1,") \
    X(processOnlyStatBattles, Key, processOnlyStatBattles, Switch, ByKind, processOnlyStatBattles, anyValue(), nullptr) \
    X(statBySession, Key, statBySession, Switch, ByKind, statBySession, anyValue(), nullptr) \
    X(debugButton, DebugButton, debugButton, Switch, ByKind, debugButton, anyValue(), nullptr) \
    X(trackUI, AfterArmor, reducedArmor, Switch, ByKind, enable_flash, anyValue(), nullptr) \
    X(enemysOnly, Key, enemysOnly, Switch, ByKind, enable_flash, anyValue(), nullptr) \
    X(arcade, AfterArmor, reducedArmor, Pair, CommaAfterPair, arcade, anyValue(), "\t  \t\"arcade\": [%1,%2],") \
    X(sniper, AfterArmor, reducedArmor, Pair, ByKind, sniper, anyValue(), "\t  \t\"sniper\": [%1,%2]") \
    X(sixthSenseDuration, Whole, sixthSenseDuration, Tenths, ByKind, sixthSenseDuration, anyValue(), " \t\t\"sixthSenseDuration\": %1.%2,") \
    X(heightOffset, AfterStart, cameraOptions, Whole, WholePart, heightOffset, anyValue(), "\t\t\"heightOffset\": %1.0") \
    X(defaultZoomValue, Whole, defaultZoomValue, Whole, ByKind, defaultZoomValue, oneOfSteps(Setting::zoomXSteps), " \t\t\"defaultZoomValue\": %1") \
    X(equipKey, AfterStart, autoEquip, Word, KeyFromF, equipKey, anyValue(), " \t\t\"equipKey\": \"%1\"")
// clang-format on

enum class Setting : int {
#define ZARN_SETTING_IDENTIFIER(name, rule, start, kind, read, after, range, line) name,
    ZARN_SETTINGS(ZARN_SETTING_IDENTIFIER)
#undef ZARN_SETTING_IDENTIFIER
};
#define ZARN_SETTING_ONE(name, rule, start, kind, read, after, range, line) +1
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
    Steps, // whole numbers in brackets, one to each zoom step edit
};
inline constexpr size_t kValueKinds = static_cast<size_t>(ValueKind::Steps) + 1;

// How the read takes a value out of its line. Most settings are read the way of their kind; a few
// by the odd cuts of the file's own editor, kept so that a file reads the same in both.
enum class ValueRead {
    ByKind,
    LastCharacterItem, // the list item numbered by the line's last character
    WholePart, // the number up to its dot; the line writes the decimal part itself
    KeyFromF, // two characters from the first capital F
    CommaAfterPair, // a pair whose line ends in "],": the count of its values is cut before the bracket
};

// Which of a setting's numbers break its range: one flag a number; `steps` are the numbers of the
// setting a oneOfSteps range names. A count outside the range flags every number.
struct RangeVerdict {
    bool holds = true;
    std::vector<bool> outside;
};
RangeVerdict checkRange(
    const ValueRange &range, const std::vector<double> &values, const std::vector<double> &steps = {});

struct SettingRow {
    Setting setting;
    const char *key; // without quotes
    SearchRule rule;
    Setting start; // for AfterStart and AfterArmor: the setting whose line starts the range
    ValueKind kind;
    ValueRead read;
    // The read takes the values in the order of the table, the switches after every other value;
    // a setting whose `after` names another is read right after that one, as the file's own editor
    // reads it (the player panel's list after its master switch, which it needs).
    Setting after;
    ValueRange range;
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

#pragma once

// A check that one user edit changes no value of mod_zarn.json but the edited one. The values are
// read back by a small parser of its own, not by the window's value pass, so that a fault in the
// value pass cannot hide itself.

#include "document/SettingTable.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zarn {
class Control;
class SettingsForm;
} // namespace zarn

namespace zarn::test {

// One number or boolean word written in a line.
struct FileValue {
    enum class Kind { Number, Boolean } kind;
    double number = 0; // for a number
    bool boolean = false; // for a boolean word, in any letter case
    friend bool operator==(const FileValue &, const FileValue &) = default;
};

struct LineValues {
    std::vector<FileValue> values; // after the key's colon, up to a comment
    bool numberPair = false; // the value is exactly [number, number], a comma after it allowed, no NUL byte
};

// The numbers and booleans of a line's value: what follows the colon after its first quoted key,
// up to a // comment outside a string. Words other than true and false, and strings, are no values.
LineValues valuesOfLine(const QByteArray &line);

// What one user action changed on purpose.
struct OneEdit {
    Setting setting;
    int pairHalf = -1; // 0 or 1 for a half of a pair edit, else -1
    double typed = 0; // the number typed into an edit
};

// 0 for the first edit of a pair (arcadeDistanceMin, artilleryDistanceMin, arcadeX, sniperX), 1 for the second, else
// -1.
int pairHalfOf(const QString &controlName);

// Acts once on a settings control as a player would: ticks or unticks a check box, picks the next
// item of a list, types `typed` into an edit and leaves it. Returns the setting changed, or
// nothing when the control edits no setting.
std::optional<OneEdit> editOnce(SettingsForm &form, Control &control, int typed);

// The lines of every located setting, each with its setting.
std::vector<std::pair<int, Setting>> locatedSettingLines(const SettingsForm &form);

// Empty when `after` (the file saved after `edit`) keeps every value of `before` but the edited
// one: lines of no setting are unchanged byte for byte, each other setting's line holds the same
// values, and a pair whose line held exactly two numbers keeps its other half. Otherwise a
// description of the first difference.
QString valueChanges(const std::vector<QByteArray> &before, const std::vector<QByteArray> &after,
    const std::vector<std::pair<int, Setting>> &located, const OneEdit &edit);

} // namespace zarn::test

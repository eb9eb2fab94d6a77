#pragma once

#include <QString>

#include <optional>

namespace zarn {
class Control;
class SettingsForm;
} // namespace zarn

// zarn-config's view of the window's controls: which it lists and sets, their values, and an
// assignment made as a player would.
namespace zarn::cli {

// A field or label on one of the tab pages.
bool isSettingsControl(const Control &control);

// As controls show prints it: a check box's state, an edit's text, a list's chosen item; a label
// has none.
QString controlValue(const Control &control);

// What came of an assignment: made, refused before anything was done (with why), or made and ended
// in an error the form has shown.
struct Assignment {
    enum class Outcome { made, refused, failed };
    Outcome outcome = Outcome::made;
    QString refusal;
};

// Acts on one settings field as a player would.
Assignment assign(SettingsForm &form, const QString &name, const QString &value);

} // namespace zarn::cli

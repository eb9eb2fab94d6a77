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

// Acts on one settings field as a player would; returns why the assignment is refused, if it is.
std::optional<QString> assign(SettingsForm &form, const QString &name, const QString &value);

} // namespace zarn::cli

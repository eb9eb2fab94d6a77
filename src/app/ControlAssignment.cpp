/*
 * Turns a control's name and a text value into the form's own user actions: a press, a pick or
 * typed characters. An assignment first passes the checks on the control and the value, each with
 * its own refusal text; then the form's bool result decides between made and failed.
 */
#include "app/ControlAssignment.h"

#include "app/CommandTexts.h"
#include "settings/SettingsForm.h"

namespace zarn::cli {

bool isSettingsControl(const Control &control)
{
    if (!control.entry().onTabPage())
        return false;
    switch (control.kind()) {
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::Edit:
    case ControlKind::Label:
        return true;
    default:
        return false;
    }
}

QString controlValue(const Control &control)
{
    switch (control.kind()) {
    case ControlKind::CheckBox:
        return control.isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    case ControlKind::ComboBox:
        return control.selectedText();
    case ControlKind::Edit:
        return control.text();
    default:
        return {};
    }
}

Assignment assign(SettingsForm &form, const QString &name, const QString &value)
{
    const auto refused = [](const QString &why) { return Assignment {Assignment::Outcome::refused, why}; };
    const auto madeIf = [](bool withoutError) {
        return Assignment {withoutError ? Assignment::Outcome::made : Assignment::Outcome::failed, {}};
    };
    Control *c = form.find(name);
    // The null test comes first because isSettingsControl takes a reference. A label counts as a
    // settings control but cannot be set, so it gets the same answer as an unknown name.
    if (!c || !isSettingsControl(*c) || c->kind() == ControlKind::Label)
        return refused(texts::noSuchField.arg(name));
    if (!c->isEnabled())
        return refused(texts::fieldDisabled.arg(name));
    switch (c->kind()) {
    case ControlKind::CheckBox: {
        if (value != QLatin1String("true") && value != QLatin1String("false"))
            return refused(texts::checkBoxValue.arg(name, value));
        // Presses only when the state differs: "true" on a checked box is made at once, without
        // userPress.
        return madeIf(c->isChecked() == (value == QLatin1String("true")) || form.userPress(*c));
    }
    case ControlKind::ComboBox: {
        // The match is exact and case-sensitive: with items A, B and C, "B" gives 1 and "b" gives
        // -1, which is refused with the list "A|B|C".
        const qsizetype index = c->items().indexOf(value);
        if (index < 0)
            return refused(texts::noSuchItem.arg(name, value, c->items().join(QLatin1Char('|'))));
        return madeIf(form.userPick(*c, static_cast<int>(index)));
    }
    case ControlKind::Edit: {
        // Each character goes through the field's key filter, as typed; one it refuses stops here.
        for (const QChar character : value)
            if (form.userTypeKey(*c, character) != std::optional<QChar>(character))
                return refused(texts::characterRefused.arg(name, character));
        // An empty value skips the loop above and comes straight here.
        return madeIf(form.userTypeInto(*c, value));
    }
    default:
        return refused(texts::fieldTakesNoValue.arg(name));
    }
}

} // namespace zarn::cli

// Which controls may be used after a read, and the return to "no document".
#include "settings/SettingsForm.h"

#include <QSet>

namespace zarn {

void SettingsForm::enableSettingsControls()
{
    QSet<const Control *> dependants;
    for (const auto &[master, ids] : masterSwitches())
        for (const ControlId id : ids)
            dependants.insert(&control(id));

    setDocumentRead(true);
    for (Control &c : controls_) {
        if (!c.entry().onTabPage() || c.kind() == ControlKind::Image)
            continue;
        if (dependants.contains(&c))
            continue; // their master's rule has set them already
        const Setting *setting = settingOf(c);
        // A control whose setting has no line of its own stays disabled.
        c.setEnabled(!setting || isLocated(*setting));
    }
}

namespace {

// What the reset does to a control of a tab page beyond what its kind says: by kind, a check box
// is unticked, an edit emptied, and each is disabled with the lists and labels; a list keeps its
// selection, as the next read sets it anyway.
enum class ResetRule {
    byKind,
    firstItem, // the hour list shows its first hour
    noItems, // the skins of the folder read go with it
    untouched, // the skin preview keeps its picture
};

ResetRule resetRuleOf(const Control &c)
{
    switch (c.id()) {
    case ControlId::hourOffset:
        return ResetRule::firstItem;
    case ControlId::skinLoader:
        return ResetRule::noItems;
    default:
        return c.kind() == ControlKind::Image ? ResetRule::untouched : ResetRule::byKind;
    }
}

} // namespace

// Every control of the tab pages in the order of the table, so that none can be left out. Each
// untick runs its handler and its master's rule as the player's would; with the document gone
// they write nothing.
void SettingsForm::resetForm()
{
    configDocument_.clear();
    unwritten_.clear();
    documentPlace_.reset();
    for (Control &c : controls_) {
        if (!c.entry().onTabPage())
            continue;
        switch (resetRuleOf(c)) {
        case ResetRule::untouched:
            continue;
        case ResetRule::firstItem:
            c.setItemIndex(0);
            break;
        case ResetRule::noItems:
            c.clearItems();
            break;
        case ResetRule::byKind:
            if (c.kind() == ControlKind::CheckBox)
                c.setChecked(false);
            else if (c.kind() == ControlKind::Edit)
                c.setText(QString());
            break;
        }
        c.setEnabled(false);
    }
    showHelp(texts::resetHelp);
}

} // namespace zarn

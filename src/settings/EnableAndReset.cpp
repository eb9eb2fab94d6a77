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

// Every control of the tab pages in the order of the table, so that none can be left out, each
// by its kind and the reset rule of its row. Each untick runs its handler and its master's rule as
// the player's would; with the document gone they write nothing.
void SettingsForm::resetForm()
{
    configDocument_.clear();
    configAsRead_.clear();
    unwritten_.clear();
    unreadLines_.clear();
    unread_.clear();
    unreadParts_.clear();
    edited_.clear();
    documentPlace_.reset();
    for (Control &c : controls_) {
        if (!c.entry().onTabPage())
            continue;
        if (c.kind() == ControlKind::Image)
            continue; // the skin preview keeps its picture
        switch (c.entry().reset) {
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

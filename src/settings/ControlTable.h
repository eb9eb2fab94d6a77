#pragma once

#include "document/SettingTable.h"
#include "settings/ControlIds.h"
#include "settings/Messages.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zarn {

enum class ControlKind {
    PageControl,
    TabSheet,
    CheckBox,
    ComboBox, // pick-only drop-down list
    Edit,
    Label,
    Memo,
    Button,
    PictureButton,
    Image,
    Panel,
};

// One control of the window as it is laid out at start: the single source from which the Qt window
// is built and the headless model takes names, hints, items and starting states.
struct ControlEntry {
    ControlId id;
    QString name; // the identifier's spelling
    ControlKind kind;
    std::optional<ControlId> parentId; // none for the window itself, else a tab page or the page control
    int x = 0, y = 0, width = 0, height = 0;
    int tabOrder = -1; // -1: takes no focus / not in the tab order
    QString caption; // caption of buttons, check boxes, labels, panel, tab pages
    QString hint;
    QStringList items; // items of a drop-down list
    QString text; // starting text of an edit or memo ('\n' between memo lines)
    int initialIndex = -1; // starting selection of a drop-down list
    bool startsEnabled = true;
    bool bold = false;
    bool tooltip = true; // the hint is also shown as a tooltip
    bool readOnly = false;
    // The setting a check box switches on and off; none for other controls.
    std::optional<Setting> switchedSetting;

    // A settings control or label on one of the eight tab pages.
    bool onTabPage() const { return parentId && *parentId != ControlId::settingsPages; }
};

const std::vector<ControlEntry> &controlTable();
const ControlEntry &controlEntry(ControlId id);
// The check box of a switch; null for a setting of another kind.
const ControlEntry *switchCheckBox(Setting setting);

} // namespace zarn

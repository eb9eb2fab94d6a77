#pragma once

#include "document/SettingTable.h"
#include "settings/ControlIds.h"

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

// Which part of its setting's value a control edits.
enum class ValuePart {
    Whole, // the whole value: a switch, a list, a single edit
    First, // a pair's first number
    Second, // a pair's second number
    Step, // zoom step n
    Seconds, // the seconds of a duration
    Tenths, // the tenths of a duration
};

// The events on which a value control shows a hint in the help box.
struct Help {
    static constexpr unsigned onClick = 1u << 0;
    static constexpr unsigned onEnter = 1u << 1;
    static constexpr unsigned onChange = 1u << 2;
    static constexpr unsigned onLeave = 1u << 3;
};

// What the reset does to a control of a tab page beyond what its kind says: by kind, a check box
// is unticked, an edit emptied, an image keeps its picture, and each is disabled with the lists and
// labels; a list keeps its selection, as the next read sets it anyway.
enum class ResetRule {
    byKind,
    firstItem, // a list shows its first item
    noItems, // a list loses its items
};

// One control of the window as it is laid out at start: the single source from which the Qt window
// is built and the headless model takes names, hints, items, starting states and the setting each
// control edits.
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

    // The setting the control edits (a check box switches it on and off), and which part of it.
    std::optional<Setting> setting;
    ValuePart part = ValuePart::Whole;
    int step = 0; // for ValuePart::Step: 1 to kZoomSteps
    // The master switch that enables the control; none when only its own line decides.
    std::optional<ControlId> master;
    // The events on which it shows a hint in the help box, and whose hint (its own when none).
    unsigned helpOn = 0;
    std::optional<ControlId> helpFrom;
    // The settings whose messages name this control's caption, beside or instead of their own
    // controls' (a label beside value fields, a master switch above them).
    std::vector<Setting> names;
    ResetRule reset = ResetRule::byKind;
    // For a master switch: the switches after whose tick the read applies its rule once more, as
    // the file's own editor does, whether or not the tick changed.
    std::vector<Setting> ruleAgainAfter;

    // A settings control or label on one of the tab pages.
    bool onTabPage() const { return parentId && *parentId != ControlId::settingsPages; }
};

} // namespace zarn

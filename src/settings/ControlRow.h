#pragma once

#include "settings/ControlTable.h"

#include <optional>
#include <vector>

namespace zarn {

// One row of the control table as the rows file writes it: each method sets one fact.
struct ControlRow {
    ControlEntry entry;
    bool takesFocus = true;
    std::optional<int> place; // the control's place in its parent's tab order, if its row gives one

    ControlRow(ControlId id, ControlKind kind, std::optional<ControlId> parent);
    ControlRow &at(int x, int y, int width, int height);
    ControlRow &caption(const char *text);
    ControlRow &hint(const char *text);
    ControlRow &items(QStringList list);
    ControlRow &text(const char *value);
    ControlRow &text(const QString &value);
    ControlRow &selected(int index);
    ControlRow &enabled(bool on);
    ControlRow &bold();
    ControlRow &noTooltip();
    ControlRow &readOnly();
    ControlRow &outOfTabOrder();
    ControlRow &tabPlace(int n);
    // A control that edits a setting, or one part of its value.
    ControlRow &edits(Setting setting, ValuePart part = ValuePart::Whole);
    // A check box that switches a setting on and off.
    ControlRow &switches(Setting setting) { return edits(setting); }
    ControlRow &enabledBy(ControlId master);
    ControlRow &helpOn(unsigned events);
    ControlRow &helpFrom(ControlId control);
    ControlRow &names(std::vector<Setting> settings);
    ControlRow &ruleAgainAfter(std::vector<Setting> switches);
    ControlRow &onReset(ResetRule rule);
    // Zoom step n: five edits to a line, a line under the zoom switch, which enables them and whose
    // hint they show when clicked into.
    ControlRow &zoomStep(int n);
};

} // namespace zarn

#pragma once

#include "settings/ControlTable.h"

#include <optional>
#include <vector>

namespace zarn {

// One row of the control table as the rows file writes it: each method sets one fact.
struct Row {
    ControlEntry entry;
    bool takesFocus = true;
    std::optional<int> place; // the control's place in its parent's tab order, if its row gives one

    Row(ControlId id, ControlKind kind, std::optional<ControlId> parent);
    Row &at(int x, int y, int width, int height);
    Row &caption(const char *text);
    Row &hint(const char *text);
    Row &items(QStringList list);
    Row &text(const char *value);
    Row &text(const QString &value);
    Row &selected(int index);
    Row &enabled(bool on);
    Row &bold();
    Row &noTooltip();
    Row &readOnly();
    Row &outOfTabOrder();
    Row &tabPlace(int n);
    // A control that edits a setting, or one part of its value.
    Row &edits(Setting setting, ValuePart part = ValuePart::Whole);
    // A check box that switches a setting on and off.
    Row &switches(Setting setting) { return edits(setting); }
    Row &enabledBy(ControlId master);
    Row &helpOn(unsigned events);
    Row &helpFrom(ControlId control);
    Row &names(std::vector<Setting> settings);
    Row &ruleAgainAfter(std::vector<Setting> switches);
    Row &onReset(ResetRule rule);
    // Zoom step n: five edits to a line, a line under the zoom switch, which enables them and whose
    // hint they show when clicked into.
    Row &zoomStep(int n);
};

} // namespace zarn

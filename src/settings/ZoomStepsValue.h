#pragma once

#include "settings/ControlIds.h"
#include "settings/ValueType.h"

namespace zarn {

// The zoom steps: whole numbers in brackets, one to each of the step edits, written when an edit is left.
class ZoomStepsValue final : public ValueType {
public:
    ControlKind controlKind() const override { return ControlKind::Edit; }
    std::vector<ValuePart> parts() const override { return std::vector<ValuePart>(kZoomSteps, ValuePart::Step); }
    ValueWrites writes() const override { return ValueWrites::onLeave; }
    ZARN_VALUE_TYPE_MEMBERS
    void keepExact(ValueEditor &form, const SettingRow &row, int index) const override;
};

} // namespace zarn

#pragma once

#include "settings/ValueType.h"

namespace zarn {

// Two whole numbers in brackets, each typed into its own edit.
class PairValue final : public ValueType {
public:
    ControlKind controlKind() const override { return ControlKind::Edit; }
    std::vector<ValuePart> parts() const override { return {ValuePart::First, ValuePart::Second}; }
    ZARN_VALUE_TYPE_MEMBERS
    void keepExact(ValueEditor &form, const SettingRow &row, int index) const override;
};

} // namespace zarn

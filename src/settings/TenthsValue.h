#pragma once

#include "settings/ValueType.h"

namespace zarn {

// Seconds with one digit of tenths, picked in two lists: the seconds and the tenths.
class TenthsValue final : public ValueType {
public:
    ControlKind controlKind() const override { return ControlKind::ComboBox; }
    std::vector<ValuePart> parts() const override { return {ValuePart::Seconds, ValuePart::Tenths}; }
    ZARN_VALUE_TYPE_MEMBERS
    void keepExact(ValueEditor &form, const SettingRow &row, int index) const override;
};

} // namespace zarn

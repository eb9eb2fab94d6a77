#pragma once

#include "settings/ValueType.h"

namespace zarn {

// A whole number picked in a list of numbers.
class ListNumberValue final : public ValueType {
public:
    ControlKind controlKind() const override { return ControlKind::ComboBox; }
    ZARN_VALUE_TYPE_MEMBERS
    void keepExact(ValueEditor &form, const SettingRow &row, int index) const override;
};

} // namespace zarn

#pragma once

#include "settings/ValueType.h"

namespace zarn {

// A number typed into one edit; a row read up to its dot takes whole numbers only.
class WholeNumberValue final : public ValueType {
public:
    ControlKind controlKind() const override { return ControlKind::Edit; }
    ZARN_VALUE_TYPE_MEMBERS
    void keepExact(ValueEditor &form, const SettingRow &row, int index) const override;
};

} // namespace zarn

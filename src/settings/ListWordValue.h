#pragma once

#include "settings/ValueType.h"

namespace zarn {

// A word picked in a list, written in quotes by the row's template.
class ListWordValue final : public ValueType {
public:
    ControlKind controlKind() const override { return ControlKind::ComboBox; }
    bool readsEveryLine(const SettingRow &row) const override;
    ZARN_VALUE_TYPE_MEMBERS
};

} // namespace zarn

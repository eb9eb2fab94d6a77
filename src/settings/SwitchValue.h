#pragma once

#include "settings/ValueType.h"

namespace zarn {

// A switch: true or false in its line, ticked in a check box; a tick swaps the line's word.
class SwitchValue final : public ValueType {
public:
    ControlKind controlKind() const override { return ControlKind::CheckBox; }
    ValueWrites writes() const override { return ValueWrites::onTick; }
    bool isSwitch() const override { return true; }
    ZARN_VALUE_TYPE_MEMBERS
    QJsonValue valueOfLine(const QByteArray &line, const SettingRow &row) const override;
};

} // namespace zarn

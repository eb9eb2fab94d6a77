#pragma once

#include <QComboBox>

namespace zarn {

// A drop-down list whose open list is as wide as its longest item, so that no name is cut under the
// arrow or the scroll bar; the box itself keeps its place and size.
class WideDropDown final : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override;
};

} // namespace zarn

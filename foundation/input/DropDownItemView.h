#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Text;
}

namespace foundation {

// An item of a drop-down list whose label turns bold when it is the selected one.
class DropDownItemView : public platform::runtime::Component {
public:
    // Bold, or the normal style; no other style flag is kept.
    void SetTextBold(bool isBold);

    platform::runtime::Handle<platform::ui::Text> text;
};

} // namespace foundation

#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Image;
}

namespace foundation {

// The background of a toggle's check mark, following the toggle's value (bound where the toggle
// is built).
class CheckMark : public platform::runtime::Component {
public:
    void SetActiveBackground(bool isActive);
    void SetActiveBackgroundImage(bool isActive);

    platform::runtime::Handle<platform::ui::Image> BackgroundImage;
    platform::runtime::Color SelectedColor{1, 1, 1, 1};
    platform::runtime::Color DeselectedColor{1, 1, 1, 1};
    // Sprite paths (or empty for none).
    std::string SelectedImage;
    std::string DeselectedImage;
};

} // namespace foundation

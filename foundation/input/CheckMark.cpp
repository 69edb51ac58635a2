/*
 * Switches a check mark's background between two colours or two sprites, doing nothing while there
 * is no image.
 */
#include "foundation/input/CheckMark.h"

#include "platform/ui/Image.h"

namespace foundation {

void CheckMark::SetActiveBackground(bool isActive) {
    if (platform::ui::Image* image = BackgroundImage.Get()) {
        image->SetColor(isActive ? SelectedColor : DeselectedColor);
    }
}

void CheckMark::SetActiveBackgroundImage(bool isActive) {
    platform::ui::Image* image = BackgroundImage.Get();
    if (!image) {
        return;
    }
    const std::string& picture = isActive ? SelectedImage : DeselectedImage;
    // An empty path means no picture, so the other state's sprite is removed rather than left
    // showing.
    if (picture.empty()) {
        image->ClearSprite();
    } else {
        image->SetSprite(picture);
    }
}

} // namespace foundation

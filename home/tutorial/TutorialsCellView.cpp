/*
 * Loads tutorial pictures by resource key, for the slides here and, through LoadTutorialPicture,
 * for the slideshow's background as well.
 */
#include "home/tutorial/TutorialsCellView.h"

#include "foundation/resources/SpriteLoading.h"
#include "platform/ui/Image.h"

namespace home {

void LoadTutorialPicture(platform::ui::Image& image, const std::string& key) {
    foundation::LoadSpriteInto(image, key, "Tutorials");
}

void TutorialsCellView::Init(const std::string& iconPath) {
    if (newsImage) {
        LoadTutorialPicture(*newsImage.Get(), iconPath);
    }
}

} // namespace home

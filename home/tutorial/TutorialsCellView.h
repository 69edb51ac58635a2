#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Image;
}

namespace home {

// One slide of a tutorial.
class TutorialsCellView : public platform::runtime::Component {
public:
    // Loads the picture of that resource key into the slide; a slide gone before it arrives drops it.
    void Init(const std::string& iconPath);

    platform::runtime::Handle<platform::ui::Image> newsImage;
};

// Loads the picture of key into image (drawn at the slide's size); logs a picture that is not there.
void LoadTutorialPicture(platform::ui::Image& image, const std::string& key);

} // namespace home

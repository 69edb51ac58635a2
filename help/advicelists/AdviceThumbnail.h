#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"

#include <functional>
#include <string>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class Image;
}

namespace help {

// What the category and article cells do alike: paint the two backgrounds with the item's
// colour, keep one tap listener for the item shown, and download its thumbnail behind the
// loading indicator. The cell owns one and ends it when destroyed.
class AdviceThumbnail {
public:
    // An HTML colour text; one that does not parse paints HtmlColorUtil::UNPARSED.
    static void Paint(platform::ui::Image* background, platform::ui::Image* shadow, const std::string& color);
    // Drops every listener code added before: a reused cell answers only for its new item.
    static void SetOnClick(platform::ui::Button* button, std::function<void()> onClick);

    // Shows the indicator and loads url into image, on the main thread; the picture covers the
    // image (aspect kept), or with nativeSize the image takes the picture's size. A failure hides
    // the indicator and goes to the error sink with retry. A new load ends the one before.
    void Load(const std::string& url, platform::runtime::Handle<platform::ui::Image> image,
              platform::runtime::Handle<platform::runtime::SceneObject> indicator, bool nativeSize,
              std::function<void()> retry);
    void End() { download.Dispose(); }

private:
    platform::rx::SerialDisposable download;
    foundation::DownloadManager::TexturePtr texture;
};

} // namespace help

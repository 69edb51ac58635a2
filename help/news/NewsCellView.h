#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "help/news/NewsBean.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Button;
class Image;
}

namespace help {

// One page of the news pop-up: the item's picture and, for an item with a link, a tap that
// opens it.
class NewsCellView : public platform::runtime::Component {
public:
    void Init(const NewsBean& data);
    void LoadImage(const std::string& path);
    // The runtime's opener, for web addresses only; anything else is logged and left alone.
    // True when the link was handed on.
    static bool OpenLink(platform::runtime::Component& from, const std::string& url);

    // Template fields.
    platform::runtime::Handle<platform::runtime::SceneObject> loadingIndicator;
    platform::runtime::Handle<platform::ui::Button> buttonLinkOut;
    platform::runtime::Handle<platform::ui::Image> newsImage;

private:
    foundation::DownloadManager::TexturePtr texture;
};

} // namespace help

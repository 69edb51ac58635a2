#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Disposable.h"

#include <functional>
#include <string>

namespace platform::ui {
class Image;
}

namespace points {

// A reward's picture downloaded into an image, its texture held while it is shown. A failed
// download goes to the error rules; their retry runs retry, their cancel runs cancel.
class RewardPicture {
public:
    // image and held are read when the download ends: the caller keeps them (and disposes of
    // the result) for as long as it lives.
    static platform::rx::Disposable Show(const std::string& url,
                                         const platform::runtime::Handle<platform::ui::Image>& image,
                                         foundation::DownloadManager::TexturePtr& held,
                                         std::function<void()> retry, std::function<void()> cancel = {});
};

} // namespace points

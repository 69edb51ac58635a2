/*
 * Subscribes to a texture download and writes the result into the caller's image and holder, or
 * passes the error on with the caller's retry and cancel.
 */
#include "points/rewards/RewardPicture.h"

#include "foundation/errors/ErrorFactory.h"
#include "platform/ui/Image.h"

namespace points {

platform::rx::Disposable RewardPicture::Show(const std::string& url,
                                             const platform::runtime::Handle<platform::ui::Image>& image,
                                             foundation::DownloadManager::TexturePtr& held,
                                             std::function<void()> retry, std::function<void()> cancel) {
    return foundation::DownloadManager::Instance().GetTexture(url).Subscribe(
        [&image, &held](const foundation::DownloadManager::TexturePtr& picture) {
            // Held before its sprite id is used, to keep the texture alive; a null picture empties
            // held but leaves the image's sprite unchanged.
            held = picture;
            if (image && picture) image->SetSpriteId(picture->SpriteId());
        },
        [retry = std::move(retry), cancel = std::move(cancel)](std::exception_ptr error) {
            foundation::ErrorFactory::Instance().CheckErrorString(error, retry, cancel);
        });
}

} // namespace points

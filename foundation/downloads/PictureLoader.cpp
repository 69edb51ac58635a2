/*
 * Shows a placeholder at once, then swaps in the picture when DownloadManager delivers it. The
 * caller's held reference follows what is shown, while the loader itself keeps the placeholder and
 * the set of URLs already logged.
 */
#include "foundation/downloads/PictureLoader.h"

#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/resources/PlaceholderPicture.h"
#include "foundation/resources/Texture.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"

namespace foundation {

platform::rx::Disposable PictureLoader::Show(const std::string& url, platform::runtime::Handle<platform::ui::Image> image,
                                             TexturePtr& held, Shown shown) {
    // Never the picture of what the image showed before.
    held = Placeholder();
    if (image) image->SetSpriteId(held->SpriteId());
    // The callback may outlive the loader; the handle then skips the log, yet shown still runs.
    platform::runtime::Handle<PictureLoader> self(this);
    return DownloadManager::Instance().GetTexture(url).Subscribe(
        [image, &held, shown](const TexturePtr& picture) {
            if (picture) {
                held = picture;
                if (image) image->SetSpriteId(picture->SpriteId());
            }
            // Runs last, so the callback finds the new picture in place. A null picture reports
            // false and leaves the placeholder.
            if (shown) shown(picture != nullptr);
        },
        [self, url, shown](std::exception_ptr error) {
            if (PictureLoader* loader = self.Get()) loader->Report(url, error);
            if (shown) shown(false);
        });
}

const PictureLoader::TexturePtr& PictureLoader::Placeholder() {
    if (!placeholder) placeholder = Texture::Create(PlaceholderPicture::Draw(), "placeholder");
    return placeholder;
}

void PictureLoader::Report(const std::string& url, std::exception_ptr error) {
    // insert reports true only for a new URL, so later errors for it go unlogged, even different
    // ones.
    if (reported.insert(url).second) {
        platform::runtime::Log::Error(FAILURE_LOG + url + " (" + BackendErrorExtension::MessageOf(error) + ")");
    }
}

} // namespace foundation

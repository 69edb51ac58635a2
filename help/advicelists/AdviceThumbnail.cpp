/*
 * Paints a cell, sets its tap listener and loads its picture, in a way that suits cells used again
 * for another item. Paint and SetOnClick keep nothing, while Load holds the running download and
 * the last picture in the object.
 */
#include "help/advicelists/AdviceThumbnail.h"

#include "foundation/errors/ErrorFactory.h"
#include "help/advicecontent/HtmlColorUtil.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace help {

using platform::runtime::Handle;
using platform::runtime::SceneObject;

void AdviceThumbnail::Paint(platform::ui::Image* background, platform::ui::Image* shadow, const std::string& color) {
    const platform::runtime::Color paint = HtmlColorUtil::TryParse(color).value_or(HtmlColorUtil::UNPARSED);
    if (background) background->SetColor(paint);
    // Only the colour is replaced; the shadow keeps the opacity it was built with.
    if (shadow) shadow->SetColor({paint.r, paint.g, paint.b, shadow->GetColor().a});
}

void AdviceThumbnail::SetOnClick(platform::ui::Button* button, std::function<void()> onClick) {
    if (!button) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(onClick));
}

void AdviceThumbnail::Load(const std::string& url, Handle<platform::ui::Image> image, Handle<SceneObject> indicator,
                           bool nativeSize, std::function<void()> retry) {
    if (indicator) indicator->SetActive(true);
    // Setting the new subscription ends the old one, so a late picture of the former item cannot
    // land in a reused cell. The callback uses this object, so End has to come before it is
    // destroyed.
    download.Set(foundation::DownloadManager::Instance().GetTexture(url).Subscribe(
        [this, image, indicator, nativeSize](const foundation::DownloadManager::TexturePtr& picture) {
            // The image gets only a sprite id, so the picture itself is held here until the next
            // one arrives.
            texture = picture;
            if (image && picture) {
                image->SetSpriteId(picture->SpriteId());
                if (nativeSize) {
                    platform::ui::RectTransform::Of(image->GetSceneObject())
                        .SetSizeDelta({static_cast<float>(picture->Width()), static_cast<float>(picture->Height())});
                } else {
                    image->SetPreserveAspect(true);
                }
            }
            if (indicator) indicator->SetActive(false);
        },
        [indicator, retry](std::exception_ptr error) {
            if (indicator) indicator->SetActive(false);
            foundation::ErrorFactory::Instance().CheckErrorString(error, retry);
        }));
}

} // namespace help

/*
 * Applies a texture and a width to one wave; either setter can be called without the other.
 */
#include "help/swiper/AdviceWaveView.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace help {

void AdviceWaveView::UpdateView(foundation::DownloadManager::TexturePtr wave) {
    // Stored even when there is no image to show it; the test below reads the member because wave
    // has been moved from.
    texture = std::move(wave);
    if (waveImage) {
        if (texture) {
            waveImage->SetSpriteId(texture->SpriteId());
        } else {
            waveImage->ClearSprite();
        }
    }
}

void AdviceWaveView::SetWaveWidth(float width) {
    platform::ui::RectTransform& rect = platform::ui::RectTransform::Of(GetSceneObject());
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

} // namespace help

#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Image;
}

namespace help {

// One wave of the strip behind the pages.
class AdviceWaveView : public platform::runtime::Component {
public:
    void UpdateView(foundation::DownloadManager::TexturePtr wave);
    // Keeps the height.
    void SetWaveWidth(float width);
    platform::ui::Image* GetWaveRawImage() const { return waveImage.Get(); }

    // Template field.
    platform::runtime::Handle<platform::ui::Image> waveImage;

private:
    foundation::DownloadManager::TexturePtr texture;
};

} // namespace help

#pragma once

#include "help/reader/AdviceDetailPanelPod.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class UIView;
}

namespace help {

class AdvicePageSwiperView;
class AdvicePanelPod;

// The article reader: at every opening, a second behind the busy overlay, then the article's
// packages are loaded and handed to the swiper, the article list is hidden and the reader shown.
class AdviceDetailPanelView : public platform::runtime::Component {
public:
    static constexpr int LOAD_DELAY_MS = 1000;

    void Init();
    void LoadData();
    // The article's pictures are large: a closed reader keeps none of them.
    void ReleasePictures();
    // Decodes the pages beside `currentPage` and lets the farther ones go.
    void KeepPicturesAround(int currentPage);

    // Scene fields.
    platform::runtime::Handle<AdvicePageSwiperView> advicePageSwiperView;
    platform::runtime::Handle<platform::ui::UIView> adviceDetailUIView;
    platform::runtime::Handle<platform::ui::UIView> advicePanelUIView;

    std::unique_ptr<AdviceDetailPanelPod> pod;

private:
    AdvicePanelPod* advicePanelPod = nullptr;
    std::vector<std::string> pagePaths;
    AdviceDetailPanelPod::TextureList pagePictures;
};

} // namespace help

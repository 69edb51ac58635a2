#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace help {

class AdviceDetailPanelView;

// The reader's screen under parent (hidden): the two colour backgrounds, the swipe area with the
// wave strip behind the row of pages, the back and exit buttons and the page counter, with the
// page and wave templates.
class AdviceReaderScreen {
public:
    static constexpr const char* SCREEN = "AdviceDetailPanel";
    static constexpr const char* SWIPE_AREA = "AdviceSwipeArea";
    static constexpr const char* BACK_BUTTON = "AdviceReaderBack";
    static constexpr const char* EXIT_BUTTON = "AdviceReaderExit";
    static constexpr const char* FINISH_BUTTON = "AdviceFinish";
    static constexpr float WAVE_HEIGHT = 760;

    static AdviceDetailPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace help

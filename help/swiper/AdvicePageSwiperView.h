#pragma once

#include "foundation/downloads/DownloadManager.h"
#include "foundation/resources/ResourceTemplate.h"
#include "help/swiper/AdvicePageSwiperPod.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Vector2.h"

#include <memory>
#include <vector>

namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
struct PointerDragEvent;
}

namespace help {

class AdviceDataView;
class AdviceDetailBean;
class AdviceWaveView;

// The moving part of the reader: the pages side by side, one screen wide each, over a strip of
// waves that a free drag moves waveParallaxMultiplyOffset times as far, and two full-screen
// backgrounds carrying the page colours (the top one fades to show the next page's colour). At
// the first and the last page a drag is damped. A release after at least percentThreshold of the
// screen width turns the page (exactly the threshold turns), a shorter one springs back; no drag
// starts while a release's tween runs. Counts the pages and logs whether the article was read to
// its end. Receives the drags of its object's DragArea.
class AdvicePageSwiperView : public platform::runtime::Component {
public:
    // A damped drag over the whole screen width moves row and strip this far.
    static constexpr float DAMPED_DISTANCE = 500;
    // Neighbouring waves overlap by 1/14.78 of a wave's width.
    static constexpr float WAVE_OVERLAP_DIVISOR = -14.78f;

    void Init();
    // A newly loaded article, from page 1.
    void UpdateView(const AdviceDetailBean& data);
    void OnDrag(const platform::ui::PointerDragEvent& eventData);
    void OnEndDrag(const platform::ui::PointerDragEvent& eventData);

    void SpawnWave(const std::vector<foundation::DownloadManager::TexturePtr>& waveList);
    void SpawnAdviceData(const std::vector<foundation::DownloadManager::TexturePtr>& adviceDataImageList);
    void SetBackgroundColor(const std::vector<platform::runtime::Color>& backgroundColorList);
    void SetDataPanelWidth();
    void SetWavePanelWidth();
    void SetFirstWave();
    void SetPaginationText(int currentPage);
    void OnDragStartPage(float diff);
    void OnDragEndPage(float diff);
    void OnDragDefault(float diff);
    void OnDragBackgroundAlpha(float diff, float alpha);
    void SetBackgroundGoToNextPage();
    void SetBackgroundToCurrent();
    void SentAnalyticEvent(bool is_finish);

    AdvicePageSwiperPod* Pod() const { return pod.get(); }

    // Scene fields.
    std::unique_ptr<AdvicePageSwiperPod> pod;
    platform::runtime::Handle<platform::ui::Text> paginationText;
    float percentThreshold = 0.9f;
    float dataTweenTime = 0.3f;
    float waveParallaxMultiplyOffset = 1.3f;
    platform::runtime::Handle<platform::ui::RectTransform> dataPanelTransform;
    platform::runtime::Handle<platform::ui::RectTransform> adviceDetailPanelRect;
    platform::runtime::Handle<platform::ui::RectTransform> dataPanelRect;
    platform::runtime::Handle<platform::ui::Image> firstBackground;
    platform::runtime::Handle<platform::ui::Image> secondBackground;
    platform::runtime::Handle<platform::ui::Image> currentBackground;
    foundation::ResourceTemplate<AdviceDataView> dataCell;
    platform::runtime::Handle<platform::ui::RectTransform> dataParentRect;
    std::vector<platform::runtime::Handle<AdviceDataView>> DataRectList;
    foundation::ResourceTemplate<AdviceWaveView> waveCell;
    platform::runtime::Handle<platform::ui::RectTransform> waveParentTransform;
    std::vector<platform::runtime::Handle<AdviceWaveView>> waveRectList;
    // The strip's horizontal layout: the gap between neighbouring waves (negative: they overlap).
    float waveHorizontalLayoutGroupSpacing = 0;
    platform::runtime::Handle<platform::ui::CanvasGroup> swipeCanvasGroup;
    float wavePanelWidth = 0;
    float sceenWidthSize = 0;
    // Rest positions of the strip and the row for the current page (in their parents' space,
    // which the reader does not scale).
    platform::runtime::Vector2 wavePosition;
    platform::runtime::Vector2 panelPosition;
    std::vector<platform::runtime::Color> backgroundColorList;
    platform::runtime::Handle<platform::ui::Button> ExitButton;
    platform::runtime::Handle<platform::ui::Button> BackButton;
    bool finishCheck = false;

private:
    // The screen width now: the logical canvas the reader is drawn on.
    float ScreenWidth() const;
    // The colour of a 1-based page; beyond the list its last colour.
    platform::runtime::Color PageColor(int page) const;
    platform::ui::Image* OtherBackground() const;
    void SetRowX(float x);
    void SetStripX(float x);
    // The waves side by side with the layout's spacing, the pages one panel width apart.
    void LayoutWaves();
    void LayoutPages();
};

} // namespace help

/*
 * Builds the reader's objects and wires them into AdviceDetailPanelView and AdvicePageSwiperView.
 * Creation order matters, since later siblings lie over earlier ones: backgrounds, then the swipe
 * area with waves under pages, then the buttons and the counter. Pages and waves are not created
 * here; the swiper receives templates to make them from. Build ends with the screen hidden, and
 * the view shows it when an article is loaded.
 */
#include "help/reader/AdviceReaderScreen.h"

#include "foundation/localisation/LocalizeManager.h"
#include "foundation/theme/Theme.h"
#include "help/advice/AdviceLayout.h"
#include "help/reader/AdviceDataView.h"
#include "help/reader/AdviceDetailPanelView.h"
#include "help/swiper/AdvicePageSwiperView.h"
#include "help/swiper/AdviceWaveView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"

#include <memory>

namespace help {

namespace {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using platform::ui::RectTransform;
using Q = quiz::QuizLayout;

constexpr float W = Theme::CANVAS_WIDTH;
constexpr float H = Theme::CANVAS_HEIGHT;
constexpr float M = Theme::SAFE_MARGIN;
// The finish button's centre above the bottom edge of its page, clear of the counter under it.
constexpr float FINISH_Y = 250;
constexpr float FINISH_WIDTH = 640;

platform::ui::Image& FullScreenImage(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Stretch(object);
    auto& image = object.AddComponent<platform::ui::Image>();
    // The backgrounds cover the whole screen and take pointer hits, so presses do not reach what
    // lies behind the reader.
    image.SetRaycastTarget(true);
    return image;
}

// Template for one page: a full-canvas picture with the finish button over it. The builder fills
// AdviceDataView's three handles, and the view skips whatever handle is empty.
foundation::ResourceTemplate<AdviceDataView> PageTemplate() {
    using Template = foundation::ResourceTemplate<AdviceDataView>;
    return Template("AdvicePage", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& page = parent->CreateChild("AdvicePage");
        RectTransform& rect = RectTransform::Of(page);
        rect.SetSizeDelta({W, H});
        auto& view = page.AddComponent<AdviceDataView>();
        // SetDataImageWidth resizes this rect, the page itself, while UpdateView resizes only the
        // picture inside it.
        view.parent = &rect;
        SceneObject& picture = page.CreateChild("Picture");
        Theme::Place(picture, {W, H});
        auto& image = picture.AddComponent<platform::ui::Image>();
        // The picture fills the page, so it must let drags through to the swipe area; the finish
        // button still takes its own presses.
        image.SetRaycastTarget(false);
        view.dataImage = &image;
        platform::ui::Button& finish = Theme::PillButton(page, AdviceReaderScreen::FINISH_BUTTON, AdviceLayout::CATEGORY,
                                                         L("advice_finish_button"), Theme::ButtonRole::Primary, FINISH_WIDTH);
        RectTransform& button = RectTransform::Of(finish.GetSceneObject());
        // Both anchors sit at the middle of the page's bottom edge, so FINISH_Y counts upwards
        // from there whatever the page height.
        button.SetAnchors({0.5f, 0}, {0.5f, 0});
        button.SetAnchoredPosition({0, FINISH_Y});
        view.goToAdvicePanelButton = &finish;
        // Starts hidden on every page; SetActiveButtonGoToAdvicePanel turns it on where it is
        // wanted.
        finish.GetSceneObject().SetActive(false);
        return page;
    }));
}

// Template for one wave, as wide as the canvas and as high as the strip. Image and view share one
// object here, whereas a page keeps its picture in a child.
foundation::ResourceTemplate<AdviceWaveView> WaveTemplate() {
    using Template = foundation::ResourceTemplate<AdviceWaveView>;
    return Template("AdviceWave", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& wave = parent->CreateChild("AdviceWave");
        RectTransform::Of(wave).SetSizeDelta({W, AdviceReaderScreen::WAVE_HEIGHT});
        auto& view = wave.AddComponent<AdviceWaveView>();
        auto& image = wave.AddComponent<platform::ui::Image>();
        image.SetRaycastTarget(false);
        view.waveImage = &image;
        return wave;
    }));
}

} // namespace

AdviceDetailPanelView& AdviceReaderScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Theme::Panel(parent, SCREEN, AdviceLayout::CATEGORY);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<AdviceDetailPanelView>();
    // The view's handle to its own screen: Init listens to it for the end of hiding, and LoadData
    // shows it.
    view.adviceDetailUIView = &screen;

    // The second background is created first and so lies under the first one, which hides it for
    // as long as the first is opaque.
    platform::ui::Image& second = FullScreenImage(object, "SecondBackground");
    platform::ui::Image& first = FullScreenImage(object, "FirstBackground");

    SceneObject& area = object.CreateChild(SWIPE_AREA);
    Theme::Stretch(area);
    // Drag input and the swiper sit on the same object, whose canvas group also covers the waves
    // and pages created under it.
    area.AddComponent<platform::ui::DragArea>();
    auto& swiper = area.AddComponent<AdvicePageSwiperView>();
    swiper.swipeCanvasGroup = &platform::ui::CanvasGroup::Of(area);
    swiper.firstBackground = &first;
    swiper.secondBackground = &second;
    swiper.adviceDetailPanelRect = &RectTransform::Of(object);

    SceneObject& strip = area.CreateChild("WaveStrip");
    RectTransform& stripRect = RectTransform::Of(strip);
    // Anchor and pivot are both the bottom left corner, so the strip starts at the area's lower
    // left and reaches WAVE_HEIGHT upwards. It is created before the row of pages to stay behind
    // it.
    stripRect.SetAnchors({0, 0}, {0, 0});
    stripRect.SetPivot({0, 0});
    stripRect.SetSizeDelta({W, WAVE_HEIGHT});
    swiper.waveParentTransform = &stripRect;
    swiper.waveCell = WaveTemplate();

    SceneObject& row = area.CreateChild("Pages");
    RectTransform& rowRect = RectTransform::Of(row);
    // Anchored and pivoted at the middle of the left edge: at x = 0 the row's left side meets the
    // area's, and a wider row would grow to the right only. The initial width is one page.
    rowRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rowRect.SetPivot({0, 0.5f});
    rowRect.SetSizeDelta({W, H});
    swiper.dataPanelTransform = &rowRect;
    // The swiper has two handles for the row, and both point to this one rect, so a change through
    // either shows in the other.
    swiper.dataParentRect = &rowRect;
    swiper.dataCell = PageTemplate();

    swiper.BackButton = &AdviceLayout::Pill(object, BACK_BUTTON, L("advice_back_button"), Theme::ButtonRole::Secondary, 260, M, M);
    // W - M - 260 leaves the margin M to the right of a button 260 wide, mirroring the back
    // button, which starts at M. Both are children of the screen, not of the swipe area, so they
    // stay put while pages move.
    swiper.ExitButton = &AdviceLayout::Pill(object, EXIT_BUTTON, L("advice_exit_button"), Theme::ButtonRole::Secondary, 260,
                                            W - M - 260, M);
    // (W - 220) / 2 centres the box of width 220, and H - M - 76 sets its lower edge one margin
    // above the bottom of the screen.
    platform::ui::Image& counter = Q::Box(object, "Pagination", {220, 76}, (W - 220) / 2, H - M - 76, Theme::CARD, 38);
    platform::ui::Text& pages = Theme::Label(counter.GetSceneObject(), "Text", "1/1", Theme::TextRole::Body, {200, 70});
    pages.SetBold(true);
    swiper.paginationText = &pages;

    // Connected last, with the swiper's handles and templates in place. Build does not call Init
    // on the view and does not set its advicePanelUIView.
    view.advicePageSwiperView = &swiper;
    screen.Hide(true);
    return view;
}

} // namespace help

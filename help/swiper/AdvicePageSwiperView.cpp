/*
 * Shows an article as a row of pages that a horizontal drag turns, together with a strip of waves
 * and two backgrounds that take turns. Init runs first, since it makes the pod that the other
 * methods read; UpdateView then fills the view for one article and records the rest positions.
 * OnDrag moves row and strip relative to those positions, and OnEndDrag tweens them to a page and
 * stores the new ones. Dragging is locked through the pod from the release until a tween has
 * ended.
 */
#include "help/swiper/AdvicePageSwiperView.h"

#include "foundation/analytics/AnalyticManager.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/theme/Theme.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/reader/AdviceDataView.h"
#include "help/reader/AdviceDetailBean.h"
#include "help/reader/AdviceDetailPanelPod.h"
#include "help/swiper/AdviceWaveView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace help {

using platform::runtime::Color;
using platform::runtime::Handle;
using platform::runtime::Vector2;
using platform::ui::RectTransform;
using TexturePtr = foundation::DownloadManager::TexturePtr;

namespace {
// A release computed as exactly at the threshold is taken as reaching it, float rounding aside.
constexpr float ROUNDING = 1e-5f;
} // namespace

void AdvicePageSwiperView::Init() {
    pod = std::make_unique<AdvicePageSwiperPod>();
    DataRectList.clear();
    waveRectList.clear();
    sceenWidthSize = ScreenWidth();
    dataPanelRect = dataPanelTransform;

    // A handle in place of this lets the listeners find out whether the view still exists when
    // they fire.
    Handle<AdvicePageSwiperView> self(this);
    for (auto* button : {BackButton.Get(), ExitButton.Get()}) {
        if (button) {
            button->AddListener([self] {
                if (self) self->SentAnalyticEvent(false);
            });
        }
    }
    pod->CurrentPage.AsObservable()
        .Subscribe([this](int value) {
            // Arriving on the last page counts as finishing, except in a one-page article, which
            // opens on it. finishCheck is set after the call, because SentAnalyticEvent does
            // nothing once it is true.
            if (pod->CurrentPage.Value() == pod->TotalPage.Value() && pod->TotalPage.Value() != 1) {
                SentAnalyticEvent(true);
                finishCheck = true;
            }
            SetPaginationText(value);
        })
        .AddTo(*this);
    pod->IsCanDrag.AsObservable()
        .Subscribe([this](bool canDrag) {
            if (swipeCanvasGroup) swipeCanvasGroup->SetBlocksRaycasts(canDrag);
        })
        .AddTo(*this);

    auto* area = GetSceneObject().GetComponent<platform::ui::DragArea>();
    if (!area) area = &GetSceneObject().AddComponent<platform::ui::DragArea>();
    area->OnDrag().AddListener([self](const platform::ui::PointerDragEvent& event) {
        if (self) self->OnDrag(event);
    });
    area->OnEndDrag().AddListener([self](const platform::ui::PointerDragEvent& event) {
        if (self) self->OnEndDrag(event);
    });
}

// The order matters: SpawnWave reads the page total, the layouts need the sizes set before them,
// and the rest positions are taken last, when the strip has been shifted. Pages and waves are
// reused, so the next article can have more or fewer of them.
void AdvicePageSwiperView::UpdateView(const AdviceDetailBean& data) {
    finishCheck = false;
    pod->SetValueCurrentPage(1);
    pod->SetValueTotalPage(static_cast<int>(data.foregroundSpriteList.size()));
    if (dataPanelTransform) dataPanelTransform->SetAnchoredPosition({0, 0});
    if (waveParentTransform) waveParentTransform->SetAnchoredPosition({0, 0});
    SpawnWave(data.backgroundSpriteList);
    SpawnAdviceData(data.foregroundSpriteList);
    SetBackgroundColor(data.backgroundColorList);
    // Repeated because SetBackgroundColor returns before storing the colours when there is no
    // first background.
    backgroundColorList = data.backgroundColorList;
    SetDataPanelWidth();
    SetWavePanelWidth();
    SetFirstWave();
    // CurrentPage was set while TotalPage still held the former article's count, so the text is
    // written again with the new one.
    SetPaginationText(pod->CurrentPage.Value());
    waveHorizontalLayoutGroupSpacing = wavePanelWidth / WAVE_OVERLAP_DIVISOR;
    LayoutWaves();
    panelPosition = dataPanelTransform ? dataPanelTransform->AnchoredPosition() : Vector2{};
    wavePosition = waveParentTransform ? waveParentTransform->AnchoredPosition() : Vector2{};
}

void AdvicePageSwiperView::SpawnWave(const std::vector<TexturePtr>& waveList) {
    if (waveList.empty()) return;
    // One wave per page, one before the first and one after the last. Three pages with pictures A
    // and B make five waves: B, A, B, A, B.
    const size_t count = static_cast<size_t>(pod->TotalPage.Value()) + 2;
    for (size_t w = 0; w < count; ++w) {
        // Wave 0 waits left of page 1 with the last picture; the rest take the pictures in turn.
        const TexturePtr& picture = w == 0 ? waveList.back() : waveList[(w - 1) % waveList.size()];
        // A wave from an earlier article is reused; an entry whose object is gone is replaced in
        // its own slot, which keeps index and place in step.
        AdviceWaveView* wave = w < waveRectList.size() ? waveRectList[w].Get() : nullptr;
        if (!wave) {
            if (!waveCell || !waveParentTransform) return;
            wave = &waveCell.Instantiate(&waveParentTransform->GetSceneObject());
            if (w < waveRectList.size()) {
                waveRectList[w] = wave;
            } else {
                waveRectList.emplace_back(wave);
            }
        }
        wave->UpdateView(picture);
        wave->GetSceneObject().SetActive(true);
    }
    // Surplus waves are hidden, not destroyed; LayoutWaves skips them and a longer article takes
    // them back.
    for (size_t w = count; w < waveRectList.size(); ++w) {
        if (waveRectList[w]) waveRectList[w]->GetSceneObject().SetActive(false);
    }
}

void AdvicePageSwiperView::SpawnAdviceData(const std::vector<TexturePtr>& adviceDataImageList) {
    if (adviceDataImageList.empty()) return;
    for (size_t i = 0; i < adviceDataImageList.size(); ++i) {
        AdviceDataView* page = i < DataRectList.size() ? DataRectList[i].Get() : nullptr;
        if (!page) {
            if (!dataCell || !dataParentRect) return;
            page = &dataCell.Instantiate(&dataParentRect->GetSceneObject());
            if (i < DataRectList.size()) {
                DataRectList[i] = page;
            } else {
                DataRectList.emplace_back(page);
            }
        }
        page->UpdateView(adviceDataImageList[i]);
        page->GetSceneObject().SetActive(true);
        // Set on each page and not just the last, as a reused page may have been the last one
        // before.
        page->SetActiveButtonGoToAdvicePanel(i + 1 == adviceDataImageList.size());
    }
    for (size_t i = adviceDataImageList.size(); i < DataRectList.size(); ++i) {
        if (DataRectList[i]) DataRectList[i]->GetSceneObject().SetActive(false);
    }
}

void AdvicePageSwiperView::SetBackgroundColor(const std::vector<Color>& colors) {
    if (!firstBackground) return;
    // After earlier page turns the second background may lie on top; the first is raised to its
    // index again, because it becomes the current one.
    if (secondBackground) {
        auto& first = firstBackground->GetSceneObject();
        const size_t second = secondBackground->GetSceneObject().GetSiblingIndex();
        if (first.GetSiblingIndex() < second) first.SetSiblingIndex(second);
    }
    currentBackground = firstBackground;
    backgroundColorList = colors;
    firstBackground->SetColor(PageColor(pod->CurrentPage.Value()));
}

void AdvicePageSwiperView::SetDataPanelWidth() {
    const Vector2 size = adviceDetailPanelRect ? adviceDetailPanelRect->Size() : Vector2{};
    for (auto& page : DataRectList) {
        if (page) page->SetDataImageWidth(size.x, size.y);
    }
    LayoutPages();
}

void AdvicePageSwiperView::SetWavePanelWidth() {
    const float width = adviceDetailPanelRect ? adviceDetailPanelRect->Size().x : 0;
    for (auto& wave : waveRectList) {
        if (wave) wave->SetWaveWidth(width);
    }
    if (!waveRectList.empty() && waveRectList.front()) {
        wavePanelWidth = RectTransform::Of(waveRectList.front()->GetSceneObject()).Size().x;
    }
}

void AdvicePageSwiperView::SetFirstWave() {
    // Shifts wave 0 out to the left, where it waits for a pull to the right on page 1.
    if (waveParentTransform) waveParentTransform->SetAnchoredPosition({-wavePanelWidth, 0});
}

void AdvicePageSwiperView::SetPaginationText(int currentPage) {
    if (paginationText) paginationText->SetText(std::to_string(currentPage) + "/" + std::to_string(pod->TotalPage.Value()));
}

void AdvicePageSwiperView::OnDrag(const platform::ui::PointerDragEvent& eventData) {
    // Positive when the finger went left, towards the next page.
    const float diff = eventData.pressPosition.x - eventData.position.x;
    const int current = pod->CurrentPage.Value();
    const int total = pod->TotalPage.Value();
    // A one-page article comes first and is damped both ways; otherwise only a pull past the first
    // or last page is damped, and the rest follows the finger.
    if (total == 1 && current == 1) {
        OnDragStartPage(diff);
    } else if (current == 1 && diff < 0) {
        OnDragStartPage(diff);
    } else if (current == total && diff > 0) {
        OnDragEndPage(diff);
    } else {
        OnDragDefault(diff);
    }
    // The alpha falls with the distance: on a width of 1000, a drag from x 700 to 500 gives diff
    // 200 and alpha 0.8.
    OnDragBackgroundAlpha(diff, 1 - std::fabs(diff) / sceenWidthSize);
}

void AdvicePageSwiperView::OnDragStartPage(float diff) {
    // A drag across the whole width moves the row by just DAMPED_DISTANCE, half the width by half
    // of that; the sign of diff gives the direction, so both ends share this.
    SetRowX(panelPosition.x - DAMPED_DISTANCE * diff / sceenWidthSize);
    SetStripX(wavePosition.x - DAMPED_DISTANCE * diff / sceenWidthSize);
}

void AdvicePageSwiperView::OnDragEndPage(float diff) { OnDragStartPage(diff); }

void AdvicePageSwiperView::OnDragDefault(float diff) {
    SetRowX(panelPosition.x - diff);
    SetStripX(wavePosition.x - waveParallaxMultiplyOffset * diff);
}

void AdvicePageSwiperView::OnDragBackgroundAlpha(float diff, float alpha) {
    const int current = pod->CurrentPage.Value();
    platform::ui::Image* other = OtherBackground();
    // The other background lies under the current one and takes the neighbour page's colour, which
    // shows through as the current one fades. Beyond the first or last page there is no neighbour,
    // so both cases return before the alpha changes.
    if (diff < 0) {
        if (current == 1) return;
        if (other) other->SetColor(PageColor(current - 1));
    } else {
        if (current == pod->TotalPage.Value()) return;
        if (other) other->SetColor(PageColor(current + 1));
    }
    if (currentBackground) currentBackground->SetAlpha(alpha);
}

void AdvicePageSwiperView::OnEndDrag(const platform::ui::PointerDragEvent& eventData) {
    // Locked before any tween starts. One path below has to unlock it: the row's tween after a
    // page turn or a long pull past an end, SetBackgroundToCurrent after a short drag.
    pod->SetValueIsCanDrag(false);
    const float ratio = (eventData.pressPosition.x - eventData.position.x) / ScreenWidth();
    Handle<AdvicePageSwiperView> self(this);
    RectTransform* row = dataPanelTransform.Get();
    RectTransform* strip = waveParentTransform.Get();
    auto tweenStrip = [self, strip](float target, float time) {
        if (!strip) return;
        platform::tween::Tweens::To<float>([strip] { return strip->AnchoredPosition().x; },
                                           [self](float x) {
                                               if (self) self->SetStripX(x);
                                           },
                                           target, time)
            .SetLink(strip->GetSceneObject());
    };
    auto tweenRow = [self, row](float target, float time, bool release) {
        if (!row) {
            // Without a row no tween will complete, so a call that was to lift the lock does it at
            // once.
            if (release && self) self->pod->SetValueIsCanDrag(true);
            return;
        }
        auto& tween = platform::tween::Tweens::To<float>([row] { return row->AnchoredPosition().x; },
                                                         [self](float x) {
                                                             if (self) self->SetRowX(x);
                                                         },
                                                         target, time);
        tween.SetLink(row->GetSceneObject());
        if (release) {
            tween.OnComplete([self] {
                if (self) self->pod->SetValueIsCanDrag(true);
            });
        }
    };
    // With a percentThreshold of 0.2 the limit is 0.199998, so a ratio of 0.199999 counts as
    // reaching it.
    if (std::fabs(ratio) < percentThreshold * (1 - ROUNDING)) {
        tweenRow(panelPosition.x, dataTweenTime, false);
        tweenStrip(wavePosition.x, dataTweenTime);
        SetBackgroundToCurrent();
        return;
    }
    const int current = pod->CurrentPage.Value();
    float rowTarget = panelPosition.x;
    float stripTarget = wavePosition.x;
    // Past the first or last page neither branch applies: the targets stay at rest and the tweens
    // only bring row and strip back.
    if (ratio > 0 && current < pod->TotalPage.Value()) {
        pod->SetValueCurrentPage(current + 1);
        SetBackgroundGoToNextPage();
        rowTarget -= sceenWidthSize;
        stripTarget -= sceenWidthSize;
    } else if (ratio < 0 && current >= 2) {
        pod->SetValueCurrentPage(current - 1);
        // Serves the way back as well: OnDrag has already given the other background the earlier
        // page's colour.
        SetBackgroundGoToNextPage();
        rowTarget += sceenWidthSize;
        stripTarget += sceenWidthSize;
    }
    tweenRow(rowTarget, dataTweenTime, true);
    tweenStrip(stripTarget, dataTweenTime);
    // The new rest positions are stored while the tweens still run, as those read the live
    // position. On a width of 1000 the row rests at 0, -1000 and -2000 for pages 1 to 3.
    panelPosition.x = rowTarget;
    wavePosition.x = stripTarget;
}

void AdvicePageSwiperView::SetBackgroundGoToNextPage() {
    platform::ui::Image* fading = currentBackground.Get();
    if (!fading) return;
    Handle<AdvicePageSwiperView> self(this);
    Handle<platform::ui::Image> faded(fading);
    platform::tween::Tweens::To<float>([faded] { return faded ? faded->Alpha() : 0.0f; },
                                       [faded](float alpha) {
                                           if (faded) faded->SetAlpha(alpha);
                                       },
                                       0.0f, dataTweenTime)
        .SetLink(fading->GetSceneObject())
        .OnComplete([self, faded] {
            if (!self || !faded) return;
            platform::ui::Image* next = self->OtherBackground();
            if (next) {
                // The other one is drawn on top of the faded one and becomes the current.
                auto& nextObject = next->GetSceneObject();
                const size_t fadedIndex = faded->GetSceneObject().GetSiblingIndex();
                if (nextObject.GetSiblingIndex() < fadedIndex) nextObject.SetSiblingIndex(fadedIndex);
                self->currentBackground = next;
            }
            // Made opaque again only after the other one covers it; earlier, the old page's colour
            // would flash up.
            faded->SetAlpha(1);
        });
}

void AdvicePageSwiperView::SetBackgroundToCurrent() {
    platform::ui::Image* shown = currentBackground.Get();
    Handle<AdvicePageSwiperView> self(this);
    if (!shown) {
        // No tween will run to lift the lock that OnEndDrag set, so it is lifted here.
        pod->SetValueIsCanDrag(true);
        return;
    }
    Handle<platform::ui::Image> image(shown);
    platform::tween::Tweens::To<float>([image] { return image ? image->Alpha() : 1.0f; },
                                       [image](float alpha) {
                                           if (image) image->SetAlpha(alpha);
                                       },
                                       1.0f, dataTweenTime)
        .SetLink(shown->GetSceneObject())
        .OnComplete([self] {
            if (self) self->pod->SetValueIsCanDrag(true);
        });
}

void AdvicePageSwiperView::SentAnalyticEvent(bool is_finish) {
    // An article is logged as finished once, and leaving it after that logs nothing, even from an
    // earlier page.
    if (finishCheck) return;
    // Leaving from the last page is not logged as unfinished, so tapping back in a one-page
    // article sends no event.
    if (!is_finish && pod->CurrentPage.Value() == pod->TotalPage.Value()) return;
    const AdvicePanelPod& advice = foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    const std::optional<AdviceBean>& article = advice.GetCurrentSelectAdvice();
    foundation::AnalyticManager::Instance().LogEvent(
        "advice_finish", {{"catagory_title", advice.CurrentSelectAdviceCategory.Value().title},
                          {"title", article ? article->title : std::string()},
                          {"is_finish", is_finish ? "True" : "False"}});
}

float AdvicePageSwiperView::ScreenWidth() const {
    if (auto* canvas = GetSceneObject().GetComponentInParent<platform::ui::Canvas>()) {
        const float width = RectTransform::Of(canvas->GetSceneObject()).Size().x;
        // The width divides drag distances later, so a canvas that still measures 0 is passed over
        // for the theme's width.
        if (width > 0) return width;
    }
    return foundation::Theme::CANVAS_WIDTH;
}

Color AdvicePageSwiperView::PageColor(int page) const {
    if (backgroundColorList.empty()) return AdviceDetailPanelPod::NO_COLOR;
    // Pages count from 1 and the list from 0. With three colours, page 2 takes index 1, page 5 the
    // last one, and a page below 1 the first.
    const size_t index = page < 1 ? 0 : static_cast<size_t>(page - 1);
    return index < backgroundColorList.size() ? backgroundColorList[index] : backgroundColorList.back();
}

platform::ui::Image* AdvicePageSwiperView::OtherBackground() const {
    return currentBackground.Get() == firstBackground.Get() ? secondBackground.Get() : firstBackground.Get();
}

void AdvicePageSwiperView::SetRowX(float x) {
    if (dataPanelTransform) dataPanelTransform->SetAnchoredPosition({x, panelPosition.y});
}

void AdvicePageSwiperView::SetStripX(float x) {
    if (waveParentTransform) waveParentTransform->SetAnchoredPosition({x, wavePosition.y});
}

void AdvicePageSwiperView::LayoutWaves() {
    float x = 0;
    for (auto& wave : waveRectList) {
        if (!wave || !wave->GetSceneObject().ActiveSelf()) continue;
        RectTransform& rect = RectTransform::Of(wave->GetSceneObject());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, 0});
        x += rect.Size().x + waveHorizontalLayoutGroupSpacing;
    }
}

void AdvicePageSwiperView::LayoutPages() {
    float x = 0;
    for (auto& page : DataRectList) {
        if (!page || !page->GetSceneObject().ActiveSelf()) continue;
        RectTransform& rect = RectTransform::Of(page->GetSceneObject());
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0, 0.5f});
        rect.SetAnchoredPosition({x, 0});
        // Pages touch without a gap: at a width of 1000 they start at 0, 1000 and 2000. A turn
        // moves the row by sceenWidthSize, so a page has to be that wide to land in place.
        x += rect.Size().x;
    }
}

} // namespace help

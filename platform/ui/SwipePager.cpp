/*
 * Lays the active children of a content rect out as equal pages and slides the content's x between
 * them. Drag events move the content directly, and the release picks a page and hands it to
 * GoToPage, which starts the snap tween. Layout runs every LateUpdate and puts the content back at
 * the current page's resting x, but only while neither a tween nor a drag is in charge of it.
 */
#include "platform/ui/SwipePager.h"

#include "platform/runtime/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

using runtime::Vector2;

namespace {
// A release computed as exactly at the threshold is taken as reaching it, float rounding aside.
constexpr float ROUNDING = 1e-5f;
} // namespace

void SwipePager::Awake() {
    RectTransform::Of(GetSceneObject());
    DragArea* area = GetSceneObject().GetComponent<DragArea>();
    if (!area) area = &GetSceneObject().AddComponent<DragArea>();
    dragArea = area;
    // The listeners belong to the drag area, which is a separate component, so they hold a handle
    // and check it instead of relying on the pager still being there.
    runtime::Handle<SwipePager> self(this);
    area->OnDrag().AddListener([self](const PointerDragEvent& event) {
        if (self && self->IsActiveAndEnabled()) self->Drag(event);
    });
    area->OnEndDrag().AddListener([self](const PointerDragEvent& event) {
        if (self && self->IsActiveAndEnabled()) self->EndDrag(event);
    });
}

void SwipePager::SetContent(RectTransform* value) {
    content = value;
    Layout();
}

int SwipePager::PageCount() const {
    RectTransform* inner = content.Get();
    if (!inner) return 0;
    int count = 0;
    // This filter must match the one in Layout, or page indices and positions would disagree with
    // the count.
    for (const auto& child : inner->GetSceneObject().Children()) {
        if (child->ActiveSelf() && !child->IsPendingDestroy()) ++count;
    }
    return count;
}

float SwipePager::PageWidth() const { return RectTransform::Of(GetSceneObject()).Size().x; }

// Works from the resting x of the page, 0 for the first and negative to the right. With 3 pages of
// width 1000, page 2 rests at -2000; a dx of -200 aims at -2200, 200 past the end, and gives
// -2060.
float SwipePager::OffsetFor(int page, int pageCount, float pageWidth, float dx) {
    const float rest = -static_cast<float>(page) * pageWidth;
    const float target = rest + dx;
    const float first = 0;
    const float last = -static_cast<float>(std::max(pageCount - 1, 0)) * pageWidth;
    if (target > first) return first + (target - first) * END_DAMPING;
    if (target < last) return last + (target - last) * END_DAMPING;
    return target;
}

int SwipePager::PageAfterRelease(int page, int pageCount, float pageWidth, float dx) {
    if (pageWidth <= 0) return page;
    // With a width of 1000 the threshold is just under 200, so a dx of -200 turns to the next page
    // and -190 stays.
    const bool far = std::fabs(dx) >= SNAP_RATIO * pageWidth * (1 - ROUNDING);
    if (far && dx < 0 && page + 1 < pageCount) return page + 1;
    if (far && dx > 0 && page > 0) return page - 1;
    return page;
}

void SwipePager::GoToPage(int page, bool instant) {
    const int count = PageCount();
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs low
    // <= high.
    page = std::clamp(page, 0, std::max(count - 1, 0));
    // Listeners hear of the new page here, before the content has started to move towards it.
    SetPage(page);
    snap.Kill();
    const float target = -static_cast<float>(page) * PageWidth();
    if (instant || !IsActiveAndEnabled()) {
        SetContentX(target);
        return;
    }
    runtime::Handle<SwipePager> self(this);
    RectTransform* inner = content.Get();
    if (!inner) return;
    // The tween starts from wherever the content is now, so a release in mid-drag continues
    // without a jump. The target is fixed at this width; if the width changes meanwhile, Layout
    // corrects the x once the tween is over.
    snap = tween::Tweens::To<float>([inner] { return inner->AnchoredPosition().x; },
                                    [self](float x) {
                                        if (self) self->SetContentX(x);
                                    },
                                    target, SNAP_DURATION)
               .SetLink(GetSceneObject());
}

void SwipePager::SetPage(int page) {
    if (page == currentPage) return;
    currentPage = page;
    onPageChanged.Invoke(page);
}

void SwipePager::SetContentX(float x) {
    if (RectTransform* inner = content.Get()) {
        Vector2 position = inner->AnchoredPosition();
        if (position.x != x) inner->SetAnchoredPosition({x, 0});
    }
}

void SwipePager::Drag(const PointerDragEvent& event) {
    snap.Kill();
    // Brings the page count, the sizes and currentPage up to date before the offset is computed
    // from them.
    Layout();
    SetContentX(OffsetFor(currentPage, PageCount(), PageWidth(), event.position.x - event.pressPosition.x));
}

void SwipePager::EndDrag(const PointerDragEvent& event) {
    GoToPage(PageAfterRelease(currentPage, PageCount(), PageWidth(), event.position.x - event.pressPosition.x));
}

void SwipePager::LateUpdate() { Layout(); }

void SwipePager::OnDisable() { snap.Kill(); }

// Each setter is called only when its value differs, so a pass over an already correct layout
// writes nothing.
void SwipePager::Layout() {
    RectTransform* inner = content.Get();
    if (!inner) return;
    const float width = PageWidth();
    int index = 0;
    for (const auto& child : inner->GetSceneObject().Children()) {
        if (!child->ActiveSelf() || child->IsPendingDestroy()) continue;
        RectTransform& page = RectTransform::Of(*child);
        const Vector2 position{static_cast<float>(index) * width, 0};
        if (page.AnchorMin() != Vector2{0, 0} || page.AnchorMax() != Vector2{0, 1}) page.SetAnchors({0, 0}, {0, 1});
        if (page.Pivot() != Vector2{0, 0.5f}) page.SetPivot({0, 0.5f});
        if (page.SizeDelta() != Vector2{width, 0}) page.SetSizeDelta({width, 0});
        if (page.AnchoredPosition() != position) page.SetAnchoredPosition(position);
        ++index;
    }
    if (inner->AnchorMin() != Vector2{0, 0} || inner->AnchorMax() != Vector2{0, 1}) inner->SetAnchors({0, 0}, {0, 1});
    if (inner->Pivot() != Vector2{0, 0.5f}) inner->SetPivot({0, 0.5f});
    const Vector2 size{static_cast<float>(index) * width, 0};
    if (inner->SizeDelta() != size) inner->SetSizeDelta(size);
    // Falls back to the last page when pages have gone: on page 2 with two left, it moves to page
    // 1. With no pages at all currentPage is kept.
    if (index > 0 && currentPage >= index) SetPage(index - 1);
    const bool moving = snap.IsActive() || (dragArea && dragArea->IsDragging());
    if (!moving) SetContentX(-static_cast<float>(currentPage) * width);
}

} // namespace platform::ui

#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class DragArea;
class RectTransform;
struct PointerDragEvent;

// A horizontal pager: every active child of its content is one page, as wide and as tall as the
// pager's own rect, laid side by side from page 0 at the left. A drag (its DragArea, added with
// it) moves the pages with the finger, damped past the first and the last page; the release
// snaps to a whole page: to the next or the previous one when the drag covered at least
// SNAP_RATIO of a page width that way (exactly SNAP_RATIO turns), otherwise back. Needs a
// RectTransform on its object. Main thread.
class SwipePager : public runtime::Component {
public:
    static constexpr float SNAP_RATIO = 0.2f;
    // How far the pages follow a drag past either end, per unit of finger movement.
    static constexpr float END_DAMPING = 0.3f;
    static constexpr float SNAP_DURATION = 0.25f;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value);

    int CurrentPage() const { return currentPage; }
    int PageCount() const;
    // Clamped to the pages there are; OnPageChanged when the page is another one.
    void GoToPage(int page, bool instant = false);
    UIEvent<int>& OnPageChanged() { return onPageChanged; }

    // The content's x for a page with the finger dx from the press (positive to the right):
    // dx itself inside the pages, END_DAMPING of it beyond the first or the last.
    static float OffsetFor(int page, int pageCount, float pageWidth, float dx);
    // The page a release dx from the press leaves the pager on.
    static int PageAfterRelease(int page, int pageCount, float pageWidth, float dx);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Layout();
    float PageWidth() const;
    void SetContentX(float x);
    void Drag(const PointerDragEvent& event);
    void EndDrag(const PointerDragEvent& event);
    void SetPage(int page);

    runtime::Handle<RectTransform> content;
    runtime::Handle<DragArea> dragArea;
    tween::TweenHandle snap;
    UIEvent<int> onPageChanged;
    int currentPage = 0;
};

} // namespace platform::ui

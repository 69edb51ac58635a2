/*
 * Keeps a row of toggles and a pager on the same page, in both directions. A page event from the
 * pager leads to ShowPage, while a toggle that turns on sends the pager to the page number held by
 * its listener. OnEnable, LateUpdate and GoToScreen rebuild the toggle list through Gather before
 * they call ShowPage, which writes the toggles without notifying, so the two directions do not
 * feed each other.
 */
#include "platform/ui/PageIndicator.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/SwipePager.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

namespace {
size_t LiveChildren(const runtime::SceneObject& object) {
    size_t count = 0;
    for (const auto& child : object.Children()) {
        if (!child->IsPendingDestroy()) ++count;
    }
    return count;
}
} // namespace

void PageIndicator::Awake() {
    if (!GetSceneObject().GetComponent<ToggleGroup>()) GetSceneObject().AddComponent<ToggleGroup>();
}

void PageIndicator::SetPager(SwipePager* value) {
    if (SwipePager* old = pager.Get()) old->OnPageChanged().RemoveListener(pagerListener);
    pager = value;
    pagerListener = 0;
    if (!value) return;
    // The listener holds a handle, so a call after this component is gone does nothing.
    runtime::Handle<PageIndicator> self(this);
    pagerListener = value->OnPageChanged().AddListener([self](int page) {
        if (self && self->IsActiveAndEnabled()) self->ShowPage(page);
    });
}

void PageIndicator::OnEnable() {
    Gather();
    if (SwipePager* shown = pager.Get()) ShowPage(shown->CurrentPage());
}

void PageIndicator::LateUpdate() {
    if (LiveChildren(GetSceneObject()) == seenChildren) return;
    Gather();
    if (SwipePager* shown = pager.Get()) ShowPage(shown->CurrentPage());
}

void PageIndicator::GoToScreen(int page) {
    Gather();
    if (SwipePager* shown = pager.Get()) {
        shown->GoToPage(page, true);
        // The dots take the page the pager reports after the call, not the requested one.
        page = shown->CurrentPage();
    }
    ShowPage(page);
}

void PageIndicator::Gather() {
    // Old listeners must go first, or a toggle kept across two gatherings would send the pager
    // twice.
    for (auto& [toggle, listener] : dots) {
        if (toggle) toggle->OnValueChanged().RemoveListener(listener);
    }
    dots.clear();
    auto* group = GetSceneObject().GetComponent<ToggleGroup>();
    runtime::Handle<PageIndicator> self(this);
    for (const auto& child : GetSceneObject().Children()) {
        if (child->IsPendingDestroy()) continue;
        Toggle* toggle = child->GetComponent<Toggle>();
        if (!toggle) continue;
        toggle->SetGroup(group);
        // Children without a Toggle take no number: toggle, label, toggle gives pages 0 and 1.
        const int page = static_cast<int>(dots.size());
        int listener = toggle->OnValueChanged().AddListener([self, page](bool on) {
            if (!on || !self || !self->IsActiveAndEnabled()) return;
            if (SwipePager* shown = self->pager.Get()) shown->GoToPage(page);
        });
        dots.emplace_back(toggle, listener);
    }
    seenChildren = LiveChildren(GetSceneObject());
}

void PageIndicator::ShowPage(int page) {
    for (size_t i = 0; i < dots.size(); ++i) {
        if (Toggle* dot = dots[i].first.Get()) dot->SetIsOnWithoutNotify(static_cast<int>(i) == page);
    }
}

} // namespace platform::ui

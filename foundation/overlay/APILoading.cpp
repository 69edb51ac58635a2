/*
 * Counts overlapping requests for the busy overlay and passes shows and hides on to the scene's
 * APILoadingView. The view is looked up on the first request and kept in a handle.
 */
#include "foundation/overlay/APILoading.h"

#include "foundation/overlay/APILoadingView.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"

#include <stdexcept>

namespace foundation {

void APILoading::EnsureInit() {
    if (isInit) {
        return;
    }
    auto views = platform::ui::UIRegistry::FindViews(APILoadingView::VIEW_CATEGORY, APILoadingView::VIEW_NAME);
    if (views.empty()) {
        throw std::out_of_range(std::string("No view ") + APILoadingView::VIEW_CATEGORY + "/" +
                                APILoadingView::VIEW_NAME + " in the scene for the busy overlay");
    }
    APILoadingView* found = views.front()->GetSceneObject().GetComponentInParent<APILoadingView>();
    if (!found) {
        throw std::out_of_range(std::string("The view ") + APILoadingView::VIEW_NAME + " has no APILoadingView");
    }
    // Set only once both lookups have succeeded, so after a throw the next request searches again.
    apiLoadingView = found;
    isInit = true;
}

void APILoading::ShowAPILoading(bool isTween, std::function<void()> Callback) {
    // Runs before the count changes, so a failed lookup leaves showCount as it was.
    EnsureInit();
    ++showCount;
    if (APILoadingView* view = apiLoadingView.Get()) {
        view->ShowAPILoading(isTween, std::move(Callback));
    }
}

void APILoading::HideAPILoading(bool isTween, std::function<void()> Callback) {
    EnsureInit();
    // With two shows the count is 2: the first hide makes it 1 and returns, dropping its Callback,
    // and the second makes it 0 and hides the overlay.
    --showCount;
    if (showCount > 0) {
        return;
    }
    if (APILoadingView* view = apiLoadingView.Get()) {
        view->HideAPILoading(isTween, std::move(Callback));
    }
}

} // namespace foundation

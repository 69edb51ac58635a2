/*
 * Follows the section's state in the pod and fills or hides the category list to match. Entering
 * the category state starts a read under the loading overlay, and the list is switched on only
 * when that read succeeds. A failure goes to the error factory with a callback that repeats the
 * read.
 */
#include "help/advicelists/AdviceCategoryListPanelView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/advicelists/AdviceCategoryReuseScrollview.h"
#include "platform/runtime/SceneObject.h"

namespace help {

using platform::runtime::Handle;

void AdviceCategoryListPanelView::Init() {
    // Fetched before subscribing, because the state callback can reach SpawnCell, which uses this
    // pointer.
    advicePanelPod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    advicePanelPod->CurrentAdvicePanelState.AsObservable()
        .Subscribe([this](AdvicePanelState state) {
            switch (state) {
            case AdvicePanelState::AdviceCategoryPanel:
                SpawnCell();
                break;
            case AdvicePanelState::Close:
            case AdvicePanelState::Exit:
            case AdvicePanelState::AdvicePanel:
                SetListActive(false);
                break;
            // The reader leaves the list as it is; coming from the article list, it is already
            // hidden.
            case AdvicePanelState::AdviceDetailPanel:
                break;
            }
        })
        .AddTo(*this);
}

void AdviceCategoryListPanelView::SpawnCell() {
    foundation::APILoading::Instance().ShowAPILoading(true);
    Handle<AdviceCategoryListPanelView> self(this);
    advicePanelPod->GetAdviceCategoryCellList()
        .Subscribe(
            [self](const std::vector<AdviceCategoryBean>& list) {
                if (self) {
                    self->SetListActive(true);
                    if (self->scrollView) self->scrollView->InitScrollview(list);
                }
                // Stands outside the test on self, so the overlay is taken down whenever this
                // callback runs, even if the view is gone.
                foundation::APILoading::Instance().HideAPILoading(true);
            },
            [self](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->SpawnCell();
                });
            })
        .AddTo(*this);
}

// Switches the scroll view's object, not this component's own, so the state subscription is not
// tied to the list being visible.
void AdviceCategoryListPanelView::SetListActive(bool active) {
    if (scrollView) scrollView->GetSceneObject().SetActive(active);
}

} // namespace help

/*
 * Builds one slideshow from the tutorial the pod points to, then reveals it a frame later. Init
 * fills the pager while it is inactive; the delayed step activates it, moves to the first page and
 * shows the panel. Close cancels that step and destroys the object.
 */
#include "home/tutorial/TutorialsPanelView.h"

#include "foundation/providers/PodProvider.h"
#include "home/tutorial/TutorialsCellView.h"
#include "home/tutorial/TutorialsPod.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/FrameStreams.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SwipePager.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIView.h"

namespace home {

using platform::runtime::Handle;

void TutorialsPanelView::Init() {
    tutorialsPod = &foundation::PodProvider::Instance().Get<TutorialsPod>();
    Handle<TutorialsPanelView> self(this);
    for (auto* button : {tutorialsCloseButton.Get(), bgCloseButton.Get()}) {
        if (button) {
            button->AddListener([self] {
                if (self) self->Close();
            });
        }
    }
    SetPagerActive(false);
    const TutorialsData* data = tutorialsPod->Find(tutorialsPod->tutorialsIndex);
    // An index with no tutorial closes the panel before anything is built or scheduled.
    if (!data) {
        Close();
        return;
    }
    if (bgBotImage) {
        LoadTutorialPicture(*bgBotImage.Get(), data->bgImage);
    }
    const size_t count = data->pathImage.size();
    for (size_t i = 0; i < count; ++i) {
        if (contentView && tutorialsCellView) {
            tutorialsCellView.Instantiate(&contentView->GetSceneObject()).Init(data->pathImage[i]);
        }
        if (count != 1 && pagination && toggleTemplate) {
            platform::ui::Toggle& dot = toggleTemplate.Instantiate(pagination.Get());
            // Centres the row on zero: three dots at a spacing of 48 stand at -48, 0 and 48, two
            // at -24 and 24.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * dotSpacing;
            platform::ui::RectTransform::Of(dot.GetSceneObject()).SetAnchoredPosition({x, 0});
        }
    }
    // Enabled only when there are dots; the delayed step below tests this before moving to page 0.
    if (count > 1 && pageIndicator) {
        pageIndicator->SetEnabled(true);
    }
    settle.Set(platform::rx::NextFrame().Subscribe([self](platform::rx::Unit) {
        if (!self) return;
        self->SetPagerActive(true);
        if (self->pageIndicator && self->pageIndicator->IsEnabled()) self->pageIndicator->GoToScreen(0);
        if (self->newsPanel) self->newsPanel->Show();
    }));
}

void TutorialsPanelView::Close() {
    // Drops a reveal still waiting for its frame, so a panel closed early is not shown.
    settle.Set({});
    GetSceneObject().Destroy();
}

void TutorialsPanelView::OnDestroy() { settle.Dispose(); }

void TutorialsPanelView::SetPagerActive(bool active) {
    if (swipePager) swipePager->GetSceneObject().SetActive(active);
}

} // namespace home

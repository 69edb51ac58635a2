/*
 * Shows one page picture and, when its button is pressed, asks for the reading award and leaves
 * for the article list. Init fetches the pods and wires the button; UpdateView and GetPoint run it
 * on first use, so either can come first. GetPoint goes from the request to the points panel, or
 * straight to the list, with isAsking and the busy overlay covering the wait.
 */
#include "help/reader/AdviceDataView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPod.h"

namespace help {

using platform::runtime::Handle;

namespace {
void GoToArticleList() { foundation::HomeGraphStateController::Instance().GotoNodeByName(AdviceDataView::ARTICLE_LIST_NODE); }
} // namespace

void AdviceDataView::Init() {
    recievedPointPod = &foundation::PodProvider::Instance().Get<points::RecievedPointPod>();
    advicePanelPod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    if (goToAdvicePanelButton) {
        // The listener tests a Handle because a press may find this component gone. Each run of
        // Init adds a listener, which is why UpdateView and GetPoint test isInit first.
        Handle<AdviceDataView> self(this);
        goToAdvicePanelButton->AddListener([self] {
            if (self) self->GetPoint();
        });
    }
    isInit = true;
}

void AdviceDataView::UpdateView(foundation::DownloadManager::TexturePtr sprite) {
    if (!isInit) Init();
    // The member keeps hold of the texture while the image uses its sprite id.
    texture = std::move(sprite);
    if (!dataImage) return;
    // Without a picture only the sprite goes; the image keeps its last size.
    if (!texture) {
        dataImage->ClearSprite();
        return;
    }
    dataImage->SetSpriteId(texture->SpriteId());
    platform::ui::RectTransform::Of(dataImage->GetSceneObject())
        .SetSizeDelta({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

void AdviceDataView::SetDataImageWidth(float width, float height) {
    if (parent) parent->SetSizeDelta({width, height});
}

void AdviceDataView::SetActiveButtonGoToAdvicePanel(bool isActive) {
    if (goToAdvicePanelButton) goToAdvicePanelButton->GetSceneObject().SetActive(isActive);
}

std::string AdviceDataView::AwardReference(const std::string& categoryUid, const std::string& adviceUid) {
    return "adviceCategories/" + categoryUid + "/advices/" + adviceUid;
}

void AdviceDataView::GetPoint() {
    if (!isInit) Init();
    // A second press before the answer would ask twice for the same reading.
    if (isAsking) return;
    isAsking = true;
    foundation::APILoading::Instance().ShowAPILoading(true);
    const std::string adviceUid = advicePanelPod->GetCurrentSelectAdvice() ? advicePanelPod->GetCurrentSelectAdvice()->uid : "";
    const std::string reference = AwardReference(advicePanelPod->CurrentSelectAdviceCategory.Value().uid, adviceUid);
    Handle<AdviceDataView> self(this);
    recievedPointPod->RecievedPoint(points::RewardPointType::AdviceEnd, reference)
        .Subscribe(
            [self](int32_t point) {
                // The overlay is hidden whether or not this view still exists, so only the flag
                // depends on the handle.
                if (self) self->isAsking = false;
                foundation::APILoading::Instance().HideAPILoading(true);
                // Zero points leave nothing to show, so the list opens at once; otherwise the
                // panel receives GoToArticleList as its callback.
                if (point == 0) {
                    GoToArticleList();
                    return;
                }
                auto shown = points::RecievedPointPanel::Instance().ShowRecievedPointPanel(point, GoToArticleList).Subscribe();
                if (self) shown.AddTo(*self.Get());
            },
            [self](std::exception_ptr error) {
                // Must be cleared before the retry below can run: GetPoint returns at once while
                // isAsking is true.
                if (self) self->isAsking = false;
                foundation::APILoading::Instance().HideAPILoading(true);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->GetPoint();
                });
            })
        .AddTo(*this);
}

} // namespace help

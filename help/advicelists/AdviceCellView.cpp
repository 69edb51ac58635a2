/*
 * Fills an article cell and, on a tap, opens that article in the reader. UpdateData initialises
 * the cell on first use, then replaces colour, title, button action and picture for each article
 * it is given. The tap needs no further read, as its callback carries the whole record: it stores
 * the selection in the pod, logs the event and navigates.
 */
#include "help/advicelists/AdviceCellView.h"

#include "foundation/analytics/AnalyticManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdviceLayout.h"
#include "help/advice/AdvicePanelPod.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace help {

using platform::runtime::Handle;

void AdviceCellView::Init() {
    if (loadingIndicator) loadingIndicator->SetActive(false);
    advicePanelPod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    isInit = true;
}

void AdviceCellView::UpdateData(const AdviceBean& data) {
    if (!isInit) Init();
    shownUid = data.uid;
    SetCellBackgroundColor(data.cellBGColor);
    SetTextTitle(data.title);
    SetButtonOnClick(data);
    DownloadSprite(data);
}

void AdviceCellView::SetCellBackgroundColor(const std::string& color) {
    AdviceThumbnail::Paint(backgroundCellImage.Get(), backgroundShadowCellImage.Get(), color);
}

void AdviceCellView::SetTextTitle(const std::string& text) {
    if (titleText) titleText->SetText(text);
}

void AdviceCellView::SetButtonOnClick(const AdviceBean& data) {
    if (cellButton) cellButton->SetCategoryAndName(AdviceLayout::CATEGORY, BUTTON_PREFIX + std::to_string(data.id));
    Handle<AdviceCellView> self(this);
    // The record is captured by value, so the tap selects the article bound last, whatever becomes
    // of the caller's list.
    AdviceThumbnail::SetOnClick(cellButton.Get(), [self, data] {
        if (!self) return;
        AdvicePanelPod& pod = *self->advicePanelPod;
        // Comes before the navigation, so the selection is in place when the reader's node is
        // entered.
        pod.SetCurrentSelectAdvice(data);
        // The category title comes from the pod because an article record does not carry it.
        foundation::AnalyticManager::Instance().LogEvent(
            "advice", {{"catagory_title", pod.CurrentSelectAdviceCategory.Value().title}, {"title", data.title}});
        // The template's own way to the reader; the cells come after the node has bound its buttons.
        foundation::HomeGraphStateController::Instance().GotoNodeByName(READER_NODE);
    });
}

void AdviceCellView::DownloadSprite(const AdviceBean& data) {
    Handle<AdviceCellView> self(this);
    thumbnail.Load(data.thumbnailPath, cellImage, loadingIndicator, true, [self, data] {
        // A retry for article "a" does nothing once the cell shows "b".
        if (self && self->shownUid == data.uid) self->DownloadSprite(data);
    });
}

} // namespace help

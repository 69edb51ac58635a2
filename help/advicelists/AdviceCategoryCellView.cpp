/*
 * Fills a category cell and, on a tap, reads that category's articles. UpdateContent runs for each
 * category the cell is given and replaces colour, title, button action and picture. A tap goes to
 * GetAdvice, which covers the screen with the loading overlay, has the pod select the category,
 * and navigates only once that succeeds. Callbacks that need the cell hold a Handle and test it
 * first.
 */
#include "help/advicelists/AdviceCategoryCellView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/advice/AdviceLayout.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace help {

using platform::runtime::Handle;

void AdviceCategoryCellView::Init() {
    if (loadingIndicator) loadingIndicator->SetActive(false);
    advicePanelPod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    isInit = true;
}

void AdviceCategoryCellView::UpdateContent(const AdviceCategoryBean& item) {
    if (!isInit) Init();
    // Set before DownloadSprite, whose retry compares against it. If the cell moves from category
    // "a" to "b", a late retry for "a" finds "b" here and stops.
    shownUid = item.uid;
    SetCellBackgroundColor(item.cellBGColor);
    SetTextTitle(item.title);
    SetButtonOnClick(item);
    DownloadSprite(item);
}

void AdviceCategoryCellView::SetCellBackgroundColor(const std::string& color) {
    AdviceThumbnail::Paint(backgroundCellImage.Get(), backgroundShadowCellImage.Get(), color);
}

void AdviceCategoryCellView::SetTextTitle(const std::string& text) {
    if (titleText) titleText->SetText(text);
}

void AdviceCategoryCellView::SetButtonOnClick(const AdviceCategoryBean& item) {
    // A category with id 7 gets the button name "AdviceCategory7".
    if (cellButton) cellButton->SetCategoryAndName(AdviceLayout::CATEGORY, BUTTON_PREFIX + std::to_string(item.id));
    Handle<AdviceCategoryCellView> self(this);
    AdviceThumbnail::SetOnClick(cellButton.Get(), [self, item] {
        if (self) self->GetAdvice(item);
    });
}

void AdviceCategoryCellView::DownloadSprite(const AdviceCategoryBean& item) {
    Handle<AdviceCategoryCellView> self(this);
    thumbnail.Load(item.thumbnailPath, cellImage, loadingIndicator, false, [self, item] {
        if (self && self->shownUid == item.uid) self->DownloadSprite(item);
    });
}

void AdviceCategoryCellView::GetAdvice(const AdviceCategoryBean& item) {
    foundation::APILoading::Instance().ShowAPILoading(true);
    Handle<AdviceCategoryCellView> self(this);
    // The articles passed to the success callback are ignored, because the list screen takes them
    // from the pod when its state is entered.
    advicePanelPod->SetCurrentSelectAdviceCategory(item)
        .Subscribe(
            [](const std::vector<AdviceBean>&) {
                foundation::APILoading::Instance().HideAPILoading(true);
                foundation::HomeGraphStateController::Instance().GotoNodeByName(ARTICLE_LIST_NODE);
            },
            [self, item](std::exception_ptr error) {
                // Taken down before the error is handled, since a retry runs GetAdvice again and
                // that shows the overlay itself.
                foundation::APILoading::Instance().HideAPILoading(true);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, item] {
                    if (self) self->GetAdvice(item);
                });
            })
        .AddTo(*this);
}

} // namespace help

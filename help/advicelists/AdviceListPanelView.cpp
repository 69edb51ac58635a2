/*
 * Shows the article list in its own state and hides it in the others, apart from the reader's.
 * Each entry lays out the articles the pod already holds, so no read starts here. The cells form a
 * pool matched to articles by index: it grows when needed, and surplus cells are switched off
 * rather than destroyed.
 */
#include "help/advicelists/AdviceListPanelView.h"

#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/advicelists/AdviceCellView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace help {

void AdviceListPanelView::Init() {
    advicePanelPod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    advicePanelPod->CurrentAdvicePanelState.AsObservable()
        .Subscribe([this](AdvicePanelState state) {
            // The reader is given this same view by AdviceSectionBuilder, so its state neither
            // shows nor hides it here.
            if (state == AdvicePanelState::AdviceDetailPanel) return;
            if (state == AdvicePanelState::AdvicePanel) {
                if (advicePanelUIView) advicePanelUIView->Show();
                SpawnCell();
                return;
            }
            if (advicePanelUIView) advicePanelUIView->Hide();
        })
        .AddTo(*this);
}

void AdviceListPanelView::SpawnCell() {
    const std::vector<AdviceBean> list = advicePanelPod->GetCurrentSelectAdviceBeanList();
    if (titleText) titleText->SetText(advicePanelPod->CurrentSelectAdviceCategory.Value().title);
    platform::ui::RectTransform* content = contentTransform.Get();
    if (!content) return;
    // With a cell height of 200 and a spacing of 20, three articles give a height of 660 and cells
    // at 0, -220 and -440.
    content->SetSizeDelta({content->SizeDelta().x, list.size() * (cellHeight + spacing)});
    for (size_t i = 0; i < list.size(); ++i) {
        AdviceCellView* cell = i < cellList.size() ? cellList[i].Get() : nullptr;
        // A slot whose cell no longer exists is refilled in place, which keeps cell i matched to
        // article i.
        if (!cell) {
            cell = &cellObject.Instantiate(&content->GetSceneObject());
            if (i < cellList.size()) {
                cellList[i] = cell;
            } else {
                cellList.emplace_back(cell);
            }
        }
        cell->UpdateData(list[i]);
        cell->GetSceneObject().SetActive(true);
        // Stacked from the content's top.
        platform::ui::RectTransform& rect = platform::ui::RectTransform::Of(cell->GetSceneObject());
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -static_cast<float>(i) * (cellHeight + spacing)});
        ResetScrollbarToTop();
    }
    // After five articles, a list of two switches off cells 2 to 4 and keeps them for a longer
    // list.
    for (size_t i = list.size(); i < cellList.size(); ++i) {
        if (cellList[i]) cellList[i]->GetSceneObject().SetActive(false);
    }
}

void AdviceListPanelView::ResetScrollbarToTop() {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

} // namespace help

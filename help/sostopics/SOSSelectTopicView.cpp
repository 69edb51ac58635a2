/*
 * Keeps the list of topic cells and its fallback. Init hides the hotlines, spawns the cells while
 * there are none, and subscribes to the panel state once; ShowUnavailable brings the hotlines up
 * when there is no list. SpawnCell places the cells itself, from the top down, and sizes the
 * scrolled content to fit them.
 */
#include "help/sostopics/SOSSelectTopicView.h"

#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "help/call/HotlineFallbackView.h"
#include "help/sos/SOSPanelPod.h"
#include "help/sostopics/SOSSelectTopicCellView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace help {

void SOSSelectTopicView::Init(const SelectTopicDataList& selectTopicDataList) {
    sosPanelPod = &foundation::PodProvider::Instance().Get<SOSPanelPod>();
    if (hotlineFallback) {
        hotlineFallback->Hide();
    }
    // Cells already made are kept, so a repeated Init makes no duplicates; if the first list was
    // empty, the next call tries again.
    if (selectTopicCellViewList.empty()) {
        SpawnCell(selectTopicDataList.selectTopicDataList);
    }
    if (!subscribed) {
        subscribed = true;
        sosPanelPod->CurrentSOSPanelState.AsObservable()
            .Subscribe([this](SOSPanelState state) {
                if (state == SOSPanelState::SelectTopic) {
                    ScrollToTop();
                }
            })
            .AddTo(*this);
    }
}

void SOSSelectTopicView::SpawnCell(const std::vector<SelectTopicData>& cellList) {
    if (!cellTemplate || !cellParent) {
        return;
    }
    // y is the distance from the top, negated below because the anchored y grows upwards. With a
    // height of 156 and a spacing of 20, three cells sit at 0, -176 and -352 and the content
    // becomes 528 high, the last spacing included.
    float y = 0;
    for (const SelectTopicData& topic : cellList) {
        SOSSelectTopicCellView& cell = cellTemplate(*cellParent.Get());
        platform::ui::RectTransform& rect = platform::ui::RectTransform::Of(cell.GetSceneObject());
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
        y += cellHeight + cellSpacing;
        cell.Init(topic.id, topic.name, topic.subtitle, topic.type);
        if (cell.button) {
            cell.button->SetCategoryAndName(cell.button->Category(), cellNamePrefix + std::to_string(topic.id));
        }
        selectTopicCellViewList.emplace_back(&cell);
    }
    platform::ui::RectTransform& content = platform::ui::RectTransform::Of(*cellParent.Get());
    content.SetSizeDelta({content.SizeDelta().x, y});
    ScrollToTop();
}

SOSSelectTopicCellView* SOSSelectTopicView::GetSosSelectTopicCellView(int id) const {
    for (const auto& cell : selectTopicCellViewList) {
        if (cell && cell->Pod.ID == id) {
            return cell.Get();
        }
    }
    return nullptr;
}

void SOSSelectTopicView::ShowUnavailable(std::function<void()> retry) {
    if (hotlineFallback) {
        hotlineFallback->Show(foundation::LocalizeManager::GetLocalize("sos_topic_unavailable_text"), std::move(retry));
    }
}

void SOSSelectTopicView::ScrollToTop() {
    if (scrollbar) {
        // 1 is the top of the scroll range, 0 the bottom.
        scrollbar->SetVerticalNormalizedPosition(1);
    }
}

} // namespace help

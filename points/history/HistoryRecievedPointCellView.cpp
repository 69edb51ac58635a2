/*
 * Fills one row of the received-points list from a record, skipping captions the scene does not
 * set. The date caption takes its month name through the history pod.
 */
#include "points/history/HistoryRecievedPointCellView.h"

#include "foundation/providers/PodProvider.h"
#include "platform/ui/Text.h"
#include "points/history/HistoryPanelPod.h"
#include "points/rewards/RewardTextExtension.h"

namespace points {

void HistoryRecievedPointCellView::Init() {
    historyPanelPod = &foundation::PodProvider::Instance().Get<HistoryPanelPod>();
    isInit = true;
}

void HistoryRecievedPointCellView::UpdateContent(const HistoryPointBean& item) {
    // No caller has to run Init first: the first record fetches the pod, and later records in the
    // same cell reuse it.
    if (!isInit) Init();
    HistoryPanelPod* pod = historyPanelPod;
    if (titleText) titleText->SetText(item.title);
    if (plusScoreText) plusScoreText->SetText(RewardTextExtension::Format("{0}", {std::to_string(item.point)}));
    if (dateText) {
        dateText->SetText(RewardTextExtension::HistoryDateText(
            item.createTimestamp, [pod](const std::string& month) { return pod->GetThaiMonthAbbreviations(month); }));
    }
}

} // namespace points

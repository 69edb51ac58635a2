/*
 * Repaints the tab bar whenever the shared tab state changes. It only reads that state, so a tab
 * opened by any route marks the right caption.
 */
#include "points/history/HistoryTopNavigatorPanelView.h"

#include "foundation/providers/PodProvider.h"
#include "platform/ui/Text.h"
#include "points/history/HistoryPanelPod.h"

namespace points {

void HistoryTopNavigatorPanelView::Init() {
    historyPanelPod = &foundation::PodProvider::Instance().Get<HistoryPanelPod>();
    historyPanelPod->CurrentHistoryPanelState.AsObservable()
        .Subscribe([this](HistoryPanelState state) {
            // Close matches neither test, so the bar keeps the last tab's look while the screen
            // hides.
            if (state == HistoryPanelState::RedeemPanel) Select(true);
            if (state == HistoryPanelState::RecievedPointPanel) Select(false);
        })
        .AddTo(*this);
}

// Sets both sides in one call, so that exactly one tab is marked: true marks the redeem tab and
// clears the other.
void HistoryTopNavigatorPanelView::Select(bool redeem) {
    if (historyRedeemText) historyRedeemText->SetColor(redeem ? activeColor : deActiveColor);
    if (historyRedeemButtonImage) historyRedeemButtonImage->SetActive(redeem);
    if (historyRecievedRewardText) historyRecievedRewardText->SetColor(redeem ? deActiveColor : activeColor);
    if (historyPointRecievedButtonImage) historyPointRecievedButtonImage->SetActive(!redeem);
}

} // namespace points

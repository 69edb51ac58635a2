/*
 * Paints the tab that matches the section's panel state. Init subscribes to the state in the
 * shared StatsPanelPod and passes a tab index to Select, which repaints all three buttons and
 * labels, so the earlier selection needs no separate clearing.
 */
#include "diary/stats/StatsTopPanelView.h"

#include "diary/stats/StatsPanelPod.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace diary {

void StatsTopPanelView::Init() {
    statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    statsPanelPod->CurrentStatePanelState.AsObservable()
        .Subscribe([this](StatsPanelState state) {
            if (state == StatsPanelState::StatsDialySummaryPanel) Select(0);
            if (state == StatsPanelState::StatsWeeklyChartPanel) Select(1);
            if (state == StatsPanelState::StatsMonthlylyChartPanel) Select(2);
        })
        .AddTo(*this);
}

void StatsTopPanelView::Select(int tab) {
    // Both arrays follow the indices Init passes: 0 daily, 1 weekly, 2 monthly. An unset image or
    // label is skipped.
    platform::ui::Image* images[] = {dialyButton, weeklyButton, monthlyButton};
    platform::ui::Text* labels[] = {diaryButtonText, weeklyButtonText, monthlyButtonText};
    for (int i = 0; i < 3; ++i) {
        // The selected tab's pill is the primary colour with a white label.
        if (images[i]) images[i]->SetColor(i == tab ? SelectedColor : TransparentColor);
        if (labels[i]) labels[i]->SetColor(i == tab ? WhiteColor : BlackColor);
    }
}

} // namespace diary

/*
 * Loads and shows the list of diary entries behind one column of a chart: a single day's entries
 * for the weekly tab, a whole week's for the monthly one. The shared view follows the panel state
 * held in StatsPanelPod. Entering its own state runs Load, which reads the selected date, has the
 * small pod fetch, filter and convert the entries, then fills the list or opens the no-data
 * overlay. The two subclasses supply the state, dates, header text and pod. Init must run first,
 * since it sets both pods.
 */
#include "diary/statscharts/StatsSummaryPanels.h"

#include "diary/entries/DiaryRepository.h"
#include "diary/entries/DiarySpan.h"
#include "diary/stats/StatsAnimation.h"
#include "diary/stats/StatsDateText.h"
#include "diary/stats/StatsNoDataView.h"
#include "diary/stats/StatsPanelPod.h"
#include "diary/statslist/StatsSummaryScrollView.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace diary {

using foundation::APILoading;
using foundation::DateTime;

platform::rx::Observable<StatsSummaryItems> StatsWeeklySummaryPanelPod::GetDialyCellList(DateTime date) {
    const DiarySpan day = DiarySpan::Day(date);
    // The lambda holds a raw this, so the pod must live as long as the subscription. The entries
    // are taken by value so that they can be pruned in place.
    return diaryRepository->GetDiaryDataListByDay(date).Map([this, day](std::vector<Diary> entries) {
        std::erase_if(entries, [&](const Diary& d) { return !day.Contains(d.time); });
        summaryCellDataList = StatsSummaryItemList::Daily(entries);
        return summaryCellDataList;
    });
}

platform::rx::Observable<StatsSummaryItems> StatsMonthlySummaryPanelPod::GetMonthlyCellList(DateTime date) {
    const DiarySpan week = DiarySpan::Week(date);
    return statsPanelPod->GetDiaryWeeky(date).Map([this, week](std::vector<Diary> entries) {
        // Entries outside the week are dropped even if the source returns them, so the list covers
        // just the span its header names.
        std::erase_if(entries, [&](const Diary& d) { return !week.Contains(d.time); });
        summaryCellDataList = StatsSummaryItemList::Monthly(entries);
        return summaryCellDataList;
    });
}

void StatsSummaryPanelView::Init() {
    statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    // MakePod reads statsPanelPod->Repository(), so it must follow the line above. The
    // subscription comes last because a state can lead straight to Load, which reads through the
    // pod.
    MakePod();
    if (parts.statsNoDataView) parts.statsNoDataView->Init();
    statsPanelPod->CurrentStatePanelState.AsObservable().Subscribe([this](StatsPanelState s) { OnState(s); }).AddTo(*this);
}

void StatsSummaryPanelView::HideAll() {
    StatsAnimation::Hide(parts.panel);
    if (scrollView) scrollView->GetSceneObject().SetActive(false);
}

void StatsSummaryPanelView::OnState(StatsPanelState state) {
    if (state == StatsPanelState::Close) {
        StatsAnimation::LoadHideFade(parts.panel);
        HideAll();
    } else if (state == StatsPanelState::Enter) {
        StatsAnimation::LoadHideRushToLeft(parts.panel);
        HideAll();
    } else if (state == OwnState()) {
        StatsAnimation::Show(parts.panel);
        Load(Selected());
    } else {
        HideAll();
    }
}

void StatsSummaryPanelView::Load(DateTime selected) {
    if (scrollView) scrollView->GetSceneObject().SetActive(true);
    APILoading::Instance().ShowAPILoading(true);
    // Numbers the loads so that only the latest may draw. If day A is load 1 and day B becomes
    // load 2 before A answers, A's items compare 1 with a loadNumber of 2 and are ignored.
    const unsigned number = ++loadNumber;
    platform::runtime::Handle<StatsSummaryPanelView> self(this);
    Read(selected)
        .Subscribe(
            [self, selected, number](const StatsSummaryItems& items) {
                if (self && number == self->loadNumber) {
                    if (self->parts.dateText) self->parts.dateText->SetText(self->Header(selected));
                    auto* noData = self->parts.statsNoDataView;
                    const bool any = !items.empty();
                    if (self->scrollView) {
                        // An empty answer does not touch the list's old items; the list is hidden
                        // instead and the overlay opens.
                        if (any) self->scrollView->InitScrollview(items);
                        self->scrollView->GetSceneObject().SetActive(any);
                        if (any) self->scrollView->ScrolledToIndex(0, 0).Subscribe().AddTo(*self.Get());
                    }
                    if (noData) {
                        noData->Pod().SetCurrentStatsNoDataState(any ? StatsNoDataState::Close : StatsNoDataState::Open,
                                                                 self->PeriodDate());
                    }
                }
                // Stands outside the check because each Load showed the loading overlay once and
                // has to hide it even when its items are ignored.
                APILoading::Instance().HideAPILoading(true);
            },
            [self, selected](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true);
                // The retry may run long after the failure, so the handle is tested again before
                // the same date is loaded.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, selected] {
                    if (self) self->Load(selected);
                });
            })
        .AddTo(*this);
}

DateTime StatsWeeklySummaryPanelView::Selected() const { return statsPanelPod->CurrentSelectWeeklyDay.Value(); }
DateTime StatsWeeklySummaryPanelView::PeriodDate() const { return statsPanelPod->CurrentSelectStatsWeekly.Value(); }
std::string StatsWeeklySummaryPanelView::Header(DateTime selected) const { return StatsDateText::Day(selected); }
platform::rx::Observable<StatsSummaryItems> StatsWeeklySummaryPanelView::Read(DateTime selected) {
    return pod->GetDialyCellList(selected);
}
void StatsWeeklySummaryPanelView::MakePod() {
    pod = std::make_unique<StatsWeeklySummaryPanelPod>(statsPanelPod->Repository());
}

DateTime StatsMonthlySummaryPanelView::Selected() const { return statsPanelPod->CurrentSelectMonthlyDay.Value(); }
DateTime StatsMonthlySummaryPanelView::PeriodDate() const { return statsPanelPod->CurrentSelectStatsMonthly.Value(); }
// One column of the month chart stands for a week, so the header names a week, not a day.
std::string StatsMonthlySummaryPanelView::Header(DateTime selected) const { return StatsDateText::Week(selected); }
platform::rx::Observable<StatsSummaryItems> StatsMonthlySummaryPanelView::Read(DateTime selected) {
    return pod->GetMonthlyCellList(selected);
}
void StatsMonthlySummaryPanelView::MakePod() {
    pod = std::make_unique<StatsMonthlySummaryPanelPod>(statsPanelPod->Repository(), *statsPanelPod);
}

} // namespace diary

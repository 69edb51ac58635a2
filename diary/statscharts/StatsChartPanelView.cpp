/*
 * Runs a chart tab for whichever period the subclass defines. The buttons and the calendar only
 * change the held date; the change reaches OnHeld, which sets the header and calls Load, and the
 * answer goes to ShowEntries, which fills either the chart with its buttons and counters or the
 * no-data view. Panel states arrive separately in OnState, which shows or hides the panel and
 * loads again when the tab opens. Init must run first, since the other methods use the pod it
 * fetches.
 */
#include "diary/statscharts/StatsChartPanels.h"

#include "diary/stats/StatsAnimation.h"
#include "diary/stats/StatsGraphButtonView.h"
#include "diary/stats/StatsMoodSeries.h"
#include "diary/stats/StatsNoDataView.h"
#include "diary/stats/StatsPanelPod.h"
#include "diary/statslist/StatsSummaryMoodDataView.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/chart/ChartView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace diary {

using foundation::APILoading;
using foundation::DateTime;

// Read from the pod on each call, so a changed todayDateTime counts from the next call on.
DateTime StatsChartPanelView::Today() const { return statsPanelPod->todayDateTime; }

void StatsChartPanelView::Init() {
    statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    if (parts.calendarController) {
        parts.calendarController->onSelectDate = [this](DateTime picked) { SetHeld(FromPicked(picked)); };
    }
    if (parts.calendarButton) {
        parts.calendarButton->AddListener([this] {
            if (parts.calendarController) parts.calendarController->ShowCalendarAtDateTime(Held().Value(), nullptr);
        });
    }
    if (parts.nextButton) parts.nextButton->AddListener([this] { SetHeld(NextTarget(Held().Value())); });
    if (parts.previousButton) parts.previousButton->AddListener([this] { SetHeld(PreviousTarget(Held().Value())); });
    if (chart && diaryEmotionList) chart->GetPlotOptions().dataColors = StatsMoodSeries::Colours(*diaryEmotionList);
    if (parts.statsNoDataView) parts.statsNoDataView->Init();
    if (statsSummaryMoodDataView) statsSummaryMoodDataView->Init();
    if (statsGraphButtonView) statsGraphButtonView->Init();
    // Subscribed after the child views are initialised, because both handlers can lead to a load
    // that drives them.
    Held().AsObservable().Subscribe([this](DateTime held) { OnHeld(held); }).AddTo(*this);
    statsPanelPod->CurrentStatePanelState.AsObservable().Subscribe([this](StatsPanelState s) { OnState(s); }).AddTo(*this);
}

// Next, previous and picked dates all pass through here. Stepping from last week to this one gives
// this week's Sunday as the target, but today is held instead.
void StatsChartPanelView::SetHeld(DateTime target) {
    Held().SetValue(IsPresent(target) ? Today() : target);
}

void StatsChartPanelView::OnHeld(DateTime held) {
    // While the section is closed a new date is only held; OnState sets the header and loads when
    // the tab opens.
    if (statsPanelPod->CurrentStatePanelState.Value() == StatsPanelState::Close) return;
    if (parts.dateText) parts.dateText->SetText(Header(held));
    Load(held);
}

void StatsChartPanelView::SetChartShown(bool shown) {
    if (!chart) return;
    // In the user's variant, picked after the chart was built.
    if (shown) chart->Options().emptyText = foundation::LocalizeManager::GetLocalize("stats_no_data_text");
    chart->GetSceneObject().SetActive(shown);
}

void StatsChartPanelView::OnState(StatsPanelState state) {
    if (state == StatsPanelState::Close) {
        StatsAnimation::LoadHideFade(parts.panel);
        SetChartShown(false);
        StatsAnimation::Hide(parts.panel);
    } else if (state == StatsPanelState::Enter) {
        StatsAnimation::LoadHideRushToLeft(parts.panel);
        // The state is Enter and no longer Close, so a change of date here passes the check in
        // OnHeld and starts loading before the tab is shown.
        Held().SetValue(Today());
        StatsAnimation::Hide(parts.panel);
    } else if (state == OwnState()) {
        if (parts.dateText) parts.dateText->SetText(Header(Held().Value()));
        // The chart stays hidden until ShowEntries has an answer, so the tab does not open on the
        // series of an earlier load.
        SetChartShown(false);
        StatsAnimation::Show(parts.panel);
        Load(Held().Value());
    } else {
        StatsAnimation::Hide(parts.panel);
    }
}

void StatsChartPanelView::Load(DateTime held) {
    if (parts.nextButton) parts.nextButton->SetInteractable(IsOver(held));
    APILoading::Instance().ShowAPILoading(true);
    // Numbers the loads so that late answers can be told apart. If load 1 answers after load 2 has
    // begun, its number no longer equals loadNumber and its entries are dropped, yet it still
    // hides the loading overlay, as every load that showed it once must.
    const unsigned number = ++loadNumber;
    platform::runtime::Handle<StatsChartPanelView> self(this);
    Read(held)
        .Subscribe(
            [self, held, number](std::vector<Diary> entries) {
                // A period asked for later wins: an older answer never fills the chart.
                if (self && number == self->loadNumber) {
                    // Filtering comes before ShowEntries, so a read that brought only entries from
                    // outside the period counts as empty and opens the no-data view.
                    std::erase_if(entries, [&](const Diary& d) { return !self->Contains(held, d); });
                    self->ShowEntries(held, entries);
                }
                APILoading::Instance().HideAPILoading(true);
            },
            [self, held](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, held] {
                    if (self) self->Load(held);
                });
            })
        .AddTo(*this);
}

void StatsChartPanelView::ShowEntries(DateTime held, const std::vector<Diary>& entries) {
    if (entries.empty()) {
        if (statsSummaryMoodDataView) {
            // The counters are zeroed as well as closed, so they keep no totals from the period
            // shown before.
            statsSummaryMoodDataView->SetTextZero();
            statsSummaryMoodDataView->Pod().ChangeCurrentStatsSummaryMoodDataState(StatsSummaryMoodDataState::Close);
        }
        if (statsGraphButtonView) statsGraphButtonView->HideStatsGraphButton();
        SetChartShown(false);
        if (parts.statsNoDataView) parts.statsNoDataView->Pod().SetCurrentStatsNoDataState(StatsNoDataState::Open, held);
        return;
    }
    SetChartShown(true);
    const auto groups = Groups(entries, held);
    if (chart) {
        // Series and categories start from the same groups, which keeps the labels in step with
        // the points. The monthly tab needs the group count to know how many weeks to name; the
        // weekly tab ignores it.
        chart->Data().series = StatsMoodSeries::Build(groups);
        chart->Data().categories = Categories(held, groups.size());
    }
    if (statsGraphButtonView) {
        statsGraphButtonView->ShowStatsGraphButton();
        statsGraphButtonView->SetDateTimeToButton(ButtonDates(held), groups);
    }
    if (statsSummaryMoodDataView) {
        statsSummaryMoodDataView->Pod().ChangeCurrentStatsSummaryMoodDataState(StatsSummaryMoodDataState::Open);
        statsSummaryMoodDataView->UpdateView(entries);
    }
    if (parts.statsNoDataView) parts.statsNoDataView->Pod().SetCurrentStatsNoDataState(StatsNoDataState::Close, held);
    // Comes last, once the chart is active and has both its series and its categories.
    if (chart) chart->UpdateChart();
}

} // namespace diary

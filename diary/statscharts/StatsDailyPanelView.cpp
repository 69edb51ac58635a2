/*
 * Runs the daily tab: the pod holds the shown day and builds its items, and this view reacts to
 * it. The buttons and the calendar change only the pod's date; OnDate then updates the header and,
 * unless the section is closed, calls LoadList, whose answer ShowItems turns into the list or the
 * no-data view. OnState handles opening and closing and picks the animations. A list can arrive
 * before the panel is visible, so both ShowItems and OnState may scroll it to the top.
 */
#include "diary/statscharts/StatsDailyPanelView.h"

#include "diary/stats/StatsAnimation.h"
#include "diary/stats/StatsDateText.h"
#include "diary/stats/StatsNoDataView.h"
#include "diary/stats/StatsPanelPod.h"
#include "diary/statslist/StatsSummaryScrollView.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace diary {

using foundation::APILoading;
using foundation::DateTimeExtension;

void StatsDailyPanelView::Init() {
    statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    // The pod must exist before the handlers below are attached, since they use it without a
    // check.
    pod = std::make_unique<StatsDialyPanelPod>(statsPanelPod->Repository());
    // The empty Subscribe is enough to run the request: the pod itself stores the date as it
    // passes through.
    pod->GetToday().Subscribe().AddTo(*this);
    if (parts.statsNoDataView) parts.statsNoDataView->Init();
    if (parts.calendarController) {
        parts.calendarController->onSelectDate = [this](foundation::DateTime date) { pod->SetCurrentDateTime(date); };
    }
    if (parts.calendarButton) {
        parts.calendarButton->AddListener([this] {
            if (parts.calendarController) parts.calendarController->ShowCalendarAtDateTime(pod->CurrentDateTime.Value(), nullptr);
        });
    }
    if (parts.nextButton) parts.nextButton->AddListener([this] { pod->SetNextDayDateTime(); });
    if (parts.previousButton) parts.previousButton->AddListener([this] { pod->SetPreviousDayDateTime(); });
    statsPanelPod->CurrentStatePanelState.AsObservable().Subscribe([this](StatsPanelState s) { OnState(s); }).AddTo(*this);
    pod->CurrentDateTime.AsObservable().Subscribe([this](foundation::DateTime d) { OnDate(d); }).AddTo(*this);
}

void StatsDailyPanelView::OnDate(foundation::DateTime date) {
    // The header follows the date even while the section is closed; only the load is held back.
    if (parts.dateText) parts.dateText->SetText(StatsDateText::Day(date));
    if (statsPanelPod->CurrentStatePanelState.Value() != StatsPanelState::Close) {
        LoadList(date);
    }
}

void StatsDailyPanelView::LoadList(foundation::DateTime date) {
    // Hides the previous day's list during the read; ShowItems activates it again if the new day
    // has entries.
    if (scrollView) scrollView->GetSceneObject().SetActive(false);
    APILoading::Instance().ShowAPILoading(true);
    if (parts.nextButton) {
        // Compares whole days, so the time of day does not matter. Yesterday at 23:50 against
        // today at 00:10 enables the button, while today at 08:00 against today at 20:00 disables
        // it and keeps the user from stepping into the future.
        parts.nextButton->SetInteractable(DateTimeExtension::StartOfDay(date) < DateTimeExtension::StartOfDay(foundation::DeviceClock::Now()));
    }
    // Each load takes the next number. With loads 1 and 2 running, the answer to 1 finds
    // loadNumber at 2 and is not shown, but it still hides the overlay it had shown.
    const unsigned number = ++loadNumber;
    platform::runtime::Handle<StatsDailyPanelView> self(this);
    pod->GetDialyCellList()
        .Subscribe(
            [self, number](const StatsSummaryItems& items) {
                // A later day asked for meanwhile wins.
                if (self && number == self->loadNumber) self->ShowItems(items);
                APILoading::Instance().HideAPILoading(true);
            },
            [self, date](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, date] {
                    if (self) self->LoadList(date);
                });
            })
        .AddTo(*this);
}

void StatsDailyPanelView::ShowItems(const StatsSummaryItems& items) {
    const foundation::DateTime date = pod->CurrentDateTime.Value();
    if (!items.empty()) {
        if (scrollView) {
            // The list gets its items before it is activated, so it does not appear with the cells
            // of another day.
            scrollView->InitScrollview(items);
            scrollView->GetSceneObject().SetActive(true);
            // Scrolls only when the panel can be seen. For a list loaded during Enter the scroll
            // is left to OnState, when the tab opens.
            if (parts.panel && parts.panel->IsVisible()) scrollView->ScrolledToIndex(0, 0).Subscribe().AddTo(*this);
        }
        if (parts.statsNoDataView) parts.statsNoDataView->Pod().SetCurrentStatsNoDataState(StatsNoDataState::Close, date);
    } else {
        if (scrollView) scrollView->GetSceneObject().SetActive(false);
        if (parts.statsNoDataView) parts.statsNoDataView->Pod().SetCurrentStatsNoDataState(StatsNoDataState::Open, date);
    }
}

void StatsDailyPanelView::OnState(StatsPanelState state) {
    switch (state) {
    case StatsPanelState::Close:
        StatsAnimation::LoadHideFade(parts.panel);
        // Makes the next opening count as coming from outside the section, which selects its
        // animation below.
        isEnterFromOutsideState = true;
        StatsAnimation::Hide(parts.panel);
        break;
    case StatsPanelState::Enter: {
        // Kept to detect a set that changes nothing. The value includes the time of day, so the
        // same day at a later time is still a change and loads through OnDate.
        const foundation::DateTime before = pod->CurrentDateTime.Value();
        pod->SetCurrentDateTime(foundation::DeviceClock::Now());
        // The date change loads the list; an unchanged date is loaded here.
        if (pod->CurrentDateTime.Value() == before) LoadList(before);
        StatsAnimation::Hide(parts.panel);
        break;
    }
    case StatsPanelState::StatsDialySummaryPanel:
        if (parts.panel) {
            // The first opening after Close, or after construction, uses the fast show and sets
            // the hide to the left. Later openings come from another tab and slide in from the
            // right; the hide animation set the first time is left as it is.
            if (isEnterFromOutsideState) {
                parts.panel->SetShowAnimation(StatsAnimation::Fast());
                parts.panel->SetHideAnimation(StatsAnimation::RushToLeft());
                isEnterFromOutsideState = false;
            } else {
                parts.panel->SetShowAnimation(StatsAnimation::RushFromRight());
            }
        }
        StatsAnimation::Show(parts.panel);
        // Shows a list that was filled earlier, but only when the no-data view is closed and there
        // are cells, so that the two are not shown together.
        if (scrollView && parts.statsNoDataView &&
            parts.statsNoDataView->Pod().CurrentStatsNoDataState.Value() == StatsNoDataState::Close &&
            !scrollView->CellData().empty()) {
            scrollView->GetSceneObject().SetActive(true);
            scrollView->ScrolledToIndex(0, 0).Subscribe().AddTo(*this);
        }
        break;
    // The other states belong to other tabs, so this panel gives way.
    default: StatsAnimation::Hide(parts.panel); break;
    }
}

} // namespace diary

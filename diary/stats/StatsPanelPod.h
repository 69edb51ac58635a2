#pragma once

#include "diary/entries/Diary.h"
#include "diary/entries/DiaryNoteCellDataList.h"
#include "diary/stats/StatsPanelState.h"
#include "diary/stats/StatsSummaryCellData.h"
#include "foundation/dates/DateTime.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <memory>
#include <string>
#include <vector>

namespace diary {

class DiaryRepository;

// The statistics section's state for the run; the navigation rule "Stats" drives it. Holds the
// dates the weekly and monthly tabs show and the entry last tapped in a list.
class StatsPanelPod : public foundation::PodProviderComponent {
public:
    static constexpr const char* DEFAULT_REASON_ICON = "entertainment_note_icon";

    // The diary store from the repository provider.
    StatsPanelPod();
    explicit StatsPanelPod(DiaryRepository& repository);

    // Subscribers hear only of a change.
    void SetCurrentStatePanelState(StatsPanelState state) { CurrentStatePanelState.SetValue(state); }
    void SetCurrentSelectStatsWeekly(foundation::DateTime date) { CurrentSelectStatsWeekly.SetValue(date); }
    void SetCurrentSelectWeeklyDay(foundation::DateTime date) { CurrentSelectWeeklyDay.SetValue(date); }
    void SetCurrentSelectStatsMonthly(foundation::DateTime date) { CurrentSelectStatsMonthly.SetValue(date); }
    void SetCurrentSelectMonthlyDay(foundation::DateTime date) { CurrentSelectMonthlyDay.SetValue(date); }
    void SetCurrentSelectSummaryCellData(std::shared_ptr<StatsSummaryCellData> cellData) {
        CurrentSelectStatsSummaryCellData.OnNext(std::move(cellData));
    }

    // The device's date and time, kept in todayDateTime.
    platform::rx::Observable<foundation::DateTime> GetToday();
    // The reason list, kept in diaryCellDataList.
    platform::rx::Observable<DiaryNoteCellDataList> GetDiaryNoteCellList();
    // The entries of the Sunday-to-Saturday week holding date, newest first, also where the week
    // runs across two months.
    platform::rx::Observable<std::vector<Diary>> GetDiaryWeeky(foundation::DateTime date);
    std::string GetThaiMonthAbbreviations(const std::string& month) const;
    // The reason's icon key; DEFAULT_REASON_ICON when the reason is not in the list.
    std::string GetDiaryReasonImagePath(const std::string& reason) const;

    void Ping() override {}

    DiaryRepository& Repository() { return *diaryRepository; }

    platform::rx::ReactiveProperty<StatsPanelState> CurrentStatePanelState{StatsPanelState::Close};
    platform::rx::Subject<std::shared_ptr<StatsSummaryCellData>> CurrentSelectStatsSummaryCellData;
    DiaryNoteCellDataList diaryCellDataList;
    foundation::DateTime todayDateTime{};
    platform::rx::ReactiveProperty<foundation::DateTime> CurrentSelectStatsWeekly;
    platform::rx::ReactiveProperty<foundation::DateTime> CurrentSelectWeeklyDay;
    platform::rx::ReactiveProperty<foundation::DateTime> CurrentSelectStatsMonthly;
    platform::rx::ReactiveProperty<foundation::DateTime> CurrentSelectMonthlyDay;

private:
    DiaryRepository* diaryRepository = nullptr;
};

} // namespace diary

/*
 * Holds the day the daily tab shows and builds its items from the repository. Changes of date go
 * through SetCurrentDateTime, and observers of CurrentDateTime decide when to call
 * GetDialyCellList; changing the date loads nothing here.
 */
#include "diary/statscharts/StatsDialyPanelPod.h"

#include "diary/entries/DiaryRepository.h"
#include "diary/entries/DiarySpan.h"
#include "foundation/dates/DeviceClock.h"

#include <algorithm>

namespace diary {

StatsDialyPanelPod::StatsDialyPanelPod(DiaryRepository& repository)
    : CurrentDateTime(foundation::DeviceClock::Now()), diaryRepository(&repository) {}

platform::rx::Observable<foundation::DateTime> StatsDialyPanelPod::GetToday() {
    // The date is set when the returned observable emits, so a caller has to subscribe for it to
    // take effect.
    return diaryRepository->GetToday().Do([this](foundation::DateTime now) { SetCurrentDateTime(now); });
}

platform::rx::Observable<StatsSummaryItems> StatsDialyPanelPod::GetDialyCellList() {
    // Fixed at the time of the call, so the answer is filtered by the day it was requested for
    // even if the date moves on meanwhile.
    const DiarySpan day = DiarySpan::Day(CurrentDateTime.Value());
    return diaryRepository->GetDiaryDataListByDay(CurrentDateTime.Value()).Map([this, day](std::vector<Diary> entries) {
        std::erase_if(entries, [&](const Diary& d) { return !day.Contains(d.time); });
        summaryCellDataList = StatsSummaryItemList::Daily(entries);
        return summaryCellDataList;
    });
}

void StatsDialyPanelPod::SetNextDayDateTime() {
    // Keeps the time of day and sets no upper limit; the view disables its button instead.
    SetCurrentDateTime(CurrentDateTime.Value() + std::chrono::days(1));
}

void StatsDialyPanelPod::SetPreviousDayDateTime() {
    SetCurrentDateTime(CurrentDateTime.Value() - std::chrono::days(1));
}

} // namespace diary

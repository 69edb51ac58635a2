#pragma once

#include "diary/stats/StatsSummaryCellData.h"
#include "foundation/dates/DateTime.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace diary {

class DiaryRepository;

// The day the daily tab shows and its list.
class StatsDialyPanelPod {
public:
    explicit StatsDialyPanelPod(DiaryRepository& repository);

    // The device's date and time, which becomes the shown day.
    platform::rx::Observable<foundation::DateTime> GetToday();
    // The items of the shown day's entries (only that calendar day), newest first.
    platform::rx::Observable<StatsSummaryItems> GetDialyCellList();
    void SetCurrentDateTime(foundation::DateTime date) { CurrentDateTime.SetValue(date); }
    void SetNextDayDateTime();
    void SetPreviousDayDateTime();

    platform::rx::ReactiveProperty<foundation::DateTime> CurrentDateTime;
    StatsSummaryItems summaryCellDataList;

private:
    DiaryRepository* diaryRepository;
};

} // namespace diary

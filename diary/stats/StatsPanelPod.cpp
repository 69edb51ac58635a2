/*
 * Keeps the section's selected dates and the results of its reads, and passes diary queries to
 * DiaryRepository. GetToday and GetDiaryNoteCellList fill their fields only when the returned
 * observable is subscribed to and emits, so a caller must subscribe before relying on
 * todayDateTime or the reason icons. GetDiaryWeeky hides from its callers whether a week needs one
 * read or two.
 */
#include "diary/stats/StatsPanelPod.h"

#include "diary/entries/DiaryRepository.h"
#include "diary/entries/DiarySpan.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/RepositoryProvider.h"

namespace diary {

using foundation::DateTime;

StatsPanelPod::StatsPanelPod() : StatsPanelPod(foundation::RepositoryProvider::Instance().Get<DiaryRepository>()) {}

// The four dates start at the device's present time, so the weekly and monthly tabs begin with the
// current period until another is selected.
StatsPanelPod::StatsPanelPod(DiaryRepository& repository)
    : CurrentSelectStatsWeekly(foundation::DeviceClock::Now()),
      CurrentSelectWeeklyDay(foundation::DeviceClock::Now()),
      CurrentSelectStatsMonthly(foundation::DeviceClock::Now()),
      CurrentSelectMonthlyDay(foundation::DeviceClock::Now()), diaryRepository(&repository) {}

platform::rx::Observable<foundation::DateTime> StatsPanelPod::GetToday() {
    return diaryRepository->GetToday().Do([this](foundation::DateTime now) { todayDateTime = now; });
}

platform::rx::Observable<DiaryNoteCellDataList> StatsPanelPod::GetDiaryNoteCellList() {
    return diaryRepository->GetNoteCatergorie().Do(
        [this](const DiaryNoteCellDataList& list) { diaryCellDataList = list; });
}

platform::rx::Observable<std::vector<Diary>> StatsPanelPod::GetDiaryWeeky(foundation::DateTime date) {
    const DiarySpan week = DiarySpan::Week(date);
    const DateTime sunday = week.lower;
    const DateTime saturday = foundation::DateTimeExtension::StartOfDay(week.upper);
    // For 31 January 2024 the week runs from Sunday 28 January to Saturday 3 February, so the
    // month starts differ and both months are read.
    if (foundation::DateTimeExtension::StartOfMonth(sunday) == foundation::DateTimeExtension::StartOfMonth(saturday)) {
        return diaryRepository->GetDiaryDataListByWeek(date);
    }
    // A week across two months: the store answers a week from one month only (its local copy
    // may hold just this month, its backend read is by month), so read both months whole.
    DiaryRepository* repository = diaryRepository;
    // The lambdas capture the repository pointer and copies, not this, so the chain doesn't touch
    // the pod when answers arrive. The later month is asked for only after the earlier one has
    // answered.
    return repository->GetDiaryDataListByMonth(sunday).SelectMany([repository, saturday, week](const std::vector<Diary>& first) {
        return repository->GetDiaryDataListByMonth(saturday).Map([first, week](const std::vector<Diary>& second) {
            std::vector<Diary> entries;
            for (const std::vector<Diary>* list : {&second, &first}) {
                for (const Diary& entry : *list) {
                    // The month lists also hold days outside the week, which the span filters out.
                    if (week.Contains(entry.time)) entries.push_back(entry);
                }
            }
            DiarySpan::SortNewestFirst(entries);
            return entries;
        });
    });
}

std::string StatsPanelPod::GetThaiMonthAbbreviations(const std::string& month) const {
    return diaryRepository->GetThaiMonthAbbreviations(month);
}

std::string StatsPanelPod::GetDiaryReasonImagePath(const std::string& reason) const {
    // The first match wins; before the reason list has been read it is empty, so the default icon
    // is given.
    for (const DiaryNoteCellData& cell : diaryCellDataList.diaryNoteCellDataList) {
        if (cell.name == reason) {
            return cell.spritePath;
        }
    }
    return DEFAULT_REASON_ICON;
}

} // namespace diary

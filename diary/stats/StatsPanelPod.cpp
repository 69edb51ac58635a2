#include "diary/stats/StatsPanelPod.h"

#include "diary/entries/DiaryRepository.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/RepositoryProvider.h"

namespace diary {

StatsPanelPod::StatsPanelPod() : StatsPanelPod(foundation::RepositoryProvider::Instance().Get<DiaryRepository>()) {}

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
    return diaryRepository->GetDiaryDataListByWeek(date);
}

std::string StatsPanelPod::GetThaiMonthAbbreviations(const std::string& month) const {
    return diaryRepository->GetThaiMonthAbbreviations(month);
}

std::string StatsPanelPod::GetDiaryReasonImagePath(const std::string& reason) const {
    for (const DiaryNoteCellData& cell : diaryCellDataList.diaryNoteCellDataList) {
        if (cell.name == reason) {
            return cell.spritePath;
        }
    }
    return DEFAULT_REASON_ICON;
}

} // namespace diary

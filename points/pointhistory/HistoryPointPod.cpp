/*
 * Keeps the last delivered point history and picks this week's records from it. The week query
 * starts no read: before the first delivery it returns an empty list.
 */
#include "points/pointhistory/HistoryPointPod.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/RepositoryProvider.h"
#include "points/pointhistory/HistoryPointRepository.h"

#include <chrono>

namespace points {

HistoryPointPod::HistoryPointPod()
    : historyPointRepository(foundation::RepositoryProvider::Instance().Get<HistoryPointRepository>()) {}

platform::rx::Observable<std::vector<HistoryPointBean>> HistoryPointPod::GetAllHistoryPointList() {
    HistoryPointPod* pod = this; // provider-made: lives for the run
    // Do only runs when someone subscribes, so calling this without subscribing stores nothing.
    // Each delivery replaces the kept list.
    return historyPointRepository.GetAllHistoryPointList().Do(
        [pod](const std::vector<HistoryPointBean>& list) { pod->historyPointList = list; });
}

std::vector<HistoryPointBean> HistoryPointPod::GetWeekHistoryPointList() const {
    using namespace std::chrono;
    const foundation::DateTime start =
        foundation::DateTimeExtension::StartOfWeek(foundation::DeviceClock::Now(), Sunday);
    // The last second of the week, as both ends count below: a start on Sunday the 3rd at 00:00:00
    // gives Saturday the 9th at 23:59:59.
    const foundation::DateTime end = start + days(7) - seconds(1);
    std::vector<HistoryPointBean> week;
    for (const HistoryPointBean& bean : historyPointList) {
        if (bean.createTimestamp >= start && bean.createTimestamp <= end) {
            week.push_back(bean);
        }
    }
    return week;
}

} // namespace points

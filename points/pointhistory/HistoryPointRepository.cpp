/*
 * Moves the service's result to the main thread, where subscribers such as the history tab touch
 * the interface.
 */
#include "points/pointhistory/HistoryPointRepository.h"

namespace points {

HistoryPointRepository::HistoryPointRepository() : historyPointService(std::make_unique<HistoryPointService>()) {}

platform::rx::Observable<std::vector<HistoryPointBean>> HistoryPointRepository::GetAllHistoryPointList() {
    return historyPointService->GetAllHistoryPointList().ObserveOnMainThread();
}

} // namespace points

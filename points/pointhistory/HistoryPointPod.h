#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/pointhistory/HistoryPointBean.h"

#include <vector>

namespace points {

class HistoryPointRepository;

// The point history loaded when the home scene starts, kept for the suggestion engine.
class HistoryPointPod : public foundation::PodProviderComponent {
public:
    HistoryPointPod();
    void Ping() override {}

    // The repository's list; each delivered list is kept.
    platform::rx::Observable<std::vector<HistoryPointBean>> GetAllHistoryPointList();
    // The kept records of this week, Sunday 00:00:00 to Saturday 23:59:59, in kept order.
    std::vector<HistoryPointBean> GetWeekHistoryPointList() const;

    const std::vector<HistoryPointBean>& HistoryPointList() const { return historyPointList; }

private:
    std::vector<HistoryPointBean> historyPointList;
    HistoryPointRepository& historyPointRepository;
};

} // namespace points

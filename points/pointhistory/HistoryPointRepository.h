#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/pointhistory/HistoryPointBean.h"
#include "points/pointhistory/HistoryPointService.h"

#include <memory>
#include <vector>

namespace points {

// The point history, read anew at every request and delivered on the main thread.
class HistoryPointRepository : public foundation::RepositoryProviderComponent {
public:
    HistoryPointRepository();
    void Ping() override {}

    platform::rx::Observable<std::vector<HistoryPointBean>> GetAllHistoryPointList();

private:
    std::unique_ptr<HistoryPointService> historyPointService;
};

} // namespace points

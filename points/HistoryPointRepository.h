#pragma once

#include "foundation/RepositoryProviderComponent.h"
#include "points/HistoryPointBean.h"
#include "points/HistoryPointService.h"
#include "platform/rx/Observable.h"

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

#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "help/advicecontent/AdviceService.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <string>
#include <vector>

namespace help {

// The advice reads, delivered on the main thread. Holds nothing between calls.
class AdviceRepository : public foundation::RepositoryProviderComponent {
public:
    AdviceRepository();
    void Ping() override {}

    platform::rx::Observable<std::vector<AdviceCategoryBean>> GetAdviceCategorieList();
    platform::rx::Observable<std::vector<AdviceBean>> GetAdvicesList(const std::string& categorieUID);

private:
    std::unique_ptr<AdviceService> adviceService;
};

} // namespace help

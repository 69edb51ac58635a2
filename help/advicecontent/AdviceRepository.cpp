/*
 * Passes each read to the service it owns and moves the result to the main thread, since the
 * service maps its lists on a worker.
 */
#include "help/advicecontent/AdviceRepository.h"

namespace help {

AdviceRepository::AdviceRepository() : adviceService(std::make_unique<AdviceService>()) {}

platform::rx::Observable<std::vector<AdviceCategoryBean>> AdviceRepository::GetAdviceCategorieList() {
    return adviceService->GetAdviceCategorieList().ObserveOnMainThread();
}

platform::rx::Observable<std::vector<AdviceBean>> AdviceRepository::GetAdvicesList(const std::string& categorieUID) {
    return adviceService->GetAdviceList(categorieUID).ObserveOnMainThread();
}

} // namespace help

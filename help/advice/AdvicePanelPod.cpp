/*
 * Holds the advice section's selection and fills it from AdviceRepository. The reads are returned
 * as observables, and the kept lists are updated as results pass through them on the way to the
 * subscriber. Choosing a category by id goes through the category list first and then through the
 * overload that takes the category itself.
 */
#include "help/advice/AdvicePanelPod.h"

#include "foundation/providers/RepositoryProvider.h"
#include "help/advicecontent/AdviceRepository.h"
#include "platform/rx/Factories.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace help {

using platform::rx::Observable;

AdvicePanelPod::AdvicePanelPod() : adviceRepository(foundation::RepositoryProvider::Instance().Get<AdviceRepository>()) {}

Observable<std::vector<AdviceCategoryBean>> AdvicePanelPod::GetAdviceCategoryCellList() {
    return adviceRepository.GetAdviceCategorieList().Do(
        [this](const std::vector<AdviceCategoryBean>& list) { categoryList = list; });
}

Observable<std::vector<AdviceBean>> AdvicePanelPod::SetCurrentSelectAdviceCategory(AdviceCategoryBean select) {
    // The uid is copied first because select is moved from on the next line. The category changes
    // at once, so until the new articles arrive the kept list is still that of the category
    // before.
    const std::string uid = select.uid;
    CurrentSelectAdviceCategory.SetValue(std::move(select));
    return adviceRepository.GetAdvicesList(uid).Do(
        [this](const std::vector<AdviceBean>& list) { CurrentSelectAdviceBeanList = list; });
}

Observable<std::vector<AdviceBean>> AdvicePanelPod::SetCurrentSelectAdviceCategory(int32_t id) {
    return GetAdviceCategoryCellList().SelectMany([this, id](const std::vector<AdviceCategoryBean>&) {
        // The step that stores categoryList runs before this one, so the search sees the list just
        // read. An unknown id ends the stream with an error and leaves the selection as it was.
        auto found = std::find_if(categoryList.begin(), categoryList.end(),
                                  [id](const AdviceCategoryBean& category) { return category.id == id; });
        if (found == categoryList.end()) {
            return platform::rx::Throw<std::vector<AdviceBean>>(
                std::invalid_argument("No published advice category has the id " + std::to_string(id)));
        }
        return SetCurrentSelectAdviceCategory(*found);
    });
}

// Searches only the kept articles, so a category's list has to have arrived first. An unknown id
// clears the current article instead of leaving the old one.
void AdvicePanelPod::SetCurrentSelectAdvice(int32_t id) {
    const std::vector<AdviceBean> list = GetCurrentSelectAdviceBeanList();
    auto found = std::find_if(list.begin(), list.end(), [id](const AdviceBean& advice) { return advice.id == id; });
    if (found == list.end()) {
        CurrentSelectAdvice.reset();
    } else {
        CurrentSelectAdvice = *found;
    }
}

std::vector<AdviceBean> AdvicePanelPod::GetCurrentSelectAdviceBeanList() const {
    if (CurrentSelectAdviceBeanList && !CurrentSelectAdviceBeanList->empty()) return *CurrentSelectAdviceBeanList;
    return {};
}

} // namespace help

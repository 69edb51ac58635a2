#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "help/advice/AdviceEnterState.h"
#include "help/advice/AdvicePanelState.h"
#include "help/advicecontent/AdviceBean.h"
#include "help/advicecontent/AdviceCategoryBean.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace help {

class AdviceRepository;

// The advice section's state for the run and the user's selection: the category, its articles
// as last read, the article being read. The navigation rules "Advice" and "AdviceEnter" drive
// the screen and where the section was entered from. Main thread.
class AdvicePanelPod : public foundation::PodProviderComponent {
public:
    AdvicePanelPod();
    void Ping() override {}

    // Subscribers hear only of a change.
    void SetCurrentAdvicePanelState(AdvicePanelState state) { CurrentAdvicePanelState.SetValue(state); }
    void SetCurrentAdviceEnterState(AdviceEnterState state) { CurrentAdviceEnterState.SetValue(state); }

    // The published categories; the list is kept in categoryList when it arrives.
    platform::rx::Observable<std::vector<AdviceCategoryBean>> GetAdviceCategoryCellList();
    // Selects the category now and reads its articles, kept when they arrive (a failed read
    // keeps the articles of before).
    platform::rx::Observable<std::vector<AdviceBean>> SetCurrentSelectAdviceCategory(AdviceCategoryBean select);
    // Reads the categories, selects the first whose id is id and reads its articles; fails when
    // no published category has that id.
    platform::rx::Observable<std::vector<AdviceBean>> SetCurrentSelectAdviceCategory(int32_t id);
    void SetCurrentSelectAdvice(AdviceBean advice) { CurrentSelectAdvice = std::move(advice); }
    // The first article of the kept list with that id, or none.
    void SetCurrentSelectAdvice(int32_t id);
    // The kept articles; an empty list when none are kept.
    std::vector<AdviceBean> GetCurrentSelectAdviceBeanList() const;
    const std::optional<AdviceBean>& GetCurrentSelectAdvice() const { return CurrentSelectAdvice; }

    platform::rx::ReactiveProperty<AdvicePanelState> CurrentAdvicePanelState{AdvicePanelState::Close};
    platform::rx::ReactiveProperty<AdviceEnterState> CurrentAdviceEnterState{AdviceEnterState::UnSelected};
    platform::rx::ReactiveProperty<AdviceCategoryBean> CurrentSelectAdviceCategory;
    std::optional<std::vector<AdviceBean>> CurrentSelectAdviceBeanList;
    std::optional<AdviceBean> CurrentSelectAdvice;
    std::vector<AdviceCategoryBean> categoryList;

private:
    AdviceRepository& adviceRepository;
};

} // namespace help

#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"
#include "points/history/HistoryPanelState.h"

#include <optional>
#include <string>

namespace diary {
class DiaryRepository;
}

namespace points {

class HistoryPointRepository;
class RedeemRepository;

// The history screen's state for the run; the navigation rule "History" drives the tab.
class HistoryPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentHistoryPanelState(HistoryPanelState state) { CurrentHistoryPanelState.SetValue(state); }

    // Taken at first use: the navigation hub makes this pod before anything reads the backend.
    HistoryPointRepository& HistoryPoints();
    RedeemRepository& Redeems();
    // The Thai month abbreviation for "1" to "12".
    std::string GetThaiMonthAbbreviations(const std::string& month);

    void Ping() override {}

    platform::rx::ReactiveProperty<HistoryPanelState> CurrentHistoryPanelState{HistoryPanelState::Close};

private:
    HistoryPointRepository* historyPointRepository = nullptr;
    RedeemRepository* redeemRepository = nullptr;
    diary::DiaryRepository* diaryRepository = nullptr;
};

} // namespace points

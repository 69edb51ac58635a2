#pragma once

#include "diary/stats/StatsPanelState.h"
#include "diary/statscharts/StatsDialyPanelPod.h"
#include "diary/statscharts/StatsPeriodParts.h"
#include "platform/runtime/Component.h"

#include <memory>

namespace diary {

class StatsPanelPod;

// The daily tab: one day's entries, newest first, with the previous and next day and a picker.
class StatsDailyPanelView : public platform::runtime::Component {
public:
    void Init();

    StatsDialyPanelPod& Pod() { return *pod; }

    StatsPeriodParts parts;
    StatsSummaryScrollView* scrollView = nullptr;

private:
    void OnDate(foundation::DateTime date);
    void OnState(StatsPanelState state);
    void LoadList(foundation::DateTime date);
    void ShowItems(const StatsSummaryItems& items);

    StatsPanelPod* statsPanelPod = nullptr;
    std::unique_ptr<StatsDialyPanelPod> pod;
    bool isEnterFromOutsideState = true;
    unsigned loadNumber = 0;
};

} // namespace diary

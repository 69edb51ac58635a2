#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace diary {

class StatsPanelPod;

// Navigation rule of the statistics section: node words that are exactly a StatsPanelState
// member name set the pod's state; any other word is ignored.
class StatsGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "Stats";

    // Takes the pod from the pod provider and sets PanelName.
    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    StatsPanelPod* statsPanelPod = nullptr;
};

} // namespace diary

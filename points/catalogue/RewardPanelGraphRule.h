#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace points {

class RewardPanelPod;

// Navigation rule "Reward": a node word that is exactly a RewardPanelState member name sets the pod's
// state; any other word is ignored.
class RewardPanelGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "Reward";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    RewardPanelPod* rewardPanelPod = nullptr;
};

} // namespace points

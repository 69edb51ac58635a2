#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace points {

class RewardDetailPanelView;
class RewardListPanelView;
class RewardPanelPod;
class RewardRedeemCodePanelView;
class RewardTopPanelView;

// The reward screen's root; the home scene's root initialises it once per home scene.
class RewardPanelView : public platform::runtime::Component {
public:
    // The list, the detail, the code panel, then the header.
    void Init();

    // Scene settings.
    platform::runtime::Handle<RewardListPanelView> rewardListPanelView;
    platform::runtime::Handle<RewardDetailPanelView> rewardDetailPanelView;
    platform::runtime::Handle<RewardRedeemCodePanelView> rewardRedeemCodePanelView;
    platform::runtime::Handle<RewardTopPanelView> rewardTopPanelView;

private:
    RewardPanelPod* pod = nullptr;
};

} // namespace points

#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace points {

class RedeemPod;
class RewardListPanelPod;
class RewardPanelPod;
class RewardScrollView;

// The reward list: loads the user's redeems and the catalogue each time the list opens, and
// re-sorts the kept catalogue when the sort changes.
class RewardListPanelView : public platform::runtime::Component {
public:
    static constexpr const char* EMPTY_TITLE = "แจ้งเตือน";
    static constexpr const char* EMPTY_MESSAGE = "ติดตามได้เร็ว ๆ นี้";
    static constexpr const char* EMPTY_BUTTON = "ตกลง";
    static constexpr const char* EMPTY_NODE = "DiaryMood/Close/Reset/Home";

    void Init();
    void GetRedeemList();

    // Scene setting.
    platform::runtime::Handle<RewardScrollView> rewardScrollView;

private:
    RewardPanelPod* rewardPanelPod = nullptr;
    RedeemPod* redeemPod = nullptr;
    RewardListPanelPod* rewardListPanelPod = nullptr;
};

} // namespace points

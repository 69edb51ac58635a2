#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace accounts {
class UserPod;
}
namespace platform::ui {
class Button;
class Text;
}

namespace points {

class RewardListPanelPod;
class RewardSortDropdown;

// The reward screen's header: the live balance, the sort drop-down and the way to the redeem
// history.
class RewardTopPanelView : public platform::runtime::Component {
public:
    static constexpr const char* HISTORY_FIRST_NODE = "Settings/Settings/Show";
    static constexpr const char* HISTORY_SECOND_NODE = "SOS/Close/Reset/History";

    void Init();

    // Scene settings.
    platform::runtime::Handle<platform::ui::Text> pointText;
    platform::runtime::Handle<RewardSortDropdown> sortDropdown;
    platform::runtime::Handle<platform::ui::Button> enterRedeemHistory;

private:
    accounts::UserPod* userpod = nullptr;
    RewardListPanelPod* rewardListPanelPod = nullptr;
};

} // namespace points

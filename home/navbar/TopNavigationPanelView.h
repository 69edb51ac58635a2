#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace accounts {
class UserPod;
}
namespace platform::ui {
class Button;
class Text;
} // namespace platform::ui

namespace home {

// The top bar: the live balance, the history of points and rewards, and SOS (through the
// personal-data form when the record lacks a telephone number or a citizen ID).
class TopNavigationPanelView : public platform::runtime::Component {
public:
    static constexpr const char* HISTORY_FIRST_NODE = "Settings/Settings/Show";
    static constexpr const char* HISTORY_SECOND_NODE = "SOS/Close/Reset/History";

    void Init();
    void OnClickSOS();

    platform::runtime::Handle<platform::ui::Button> sosButton;
    platform::runtime::Handle<platform::ui::Button> enterRedeemHistory;
    platform::runtime::Handle<platform::ui::Text> pointText;
    accounts::UserPod* userPod = nullptr;
};

} // namespace home

#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace help {

class CallPanelView;

// The call panel: the chosen topic with its subtitle; before a call the social-help line's card
// with the call and chat buttons; during a countdown who is about to be called, the number
// counting down and the cancel button.
class CallScreen {
public:
    static constexpr const char* SCREEN = "SOSCallPanel";
    static constexpr const char* BACK_BUTTON = "CallBack";
    static constexpr const char* CLOSE_BUTTON = "CallClose";
    static constexpr const char* CALL_BUTTON = "CallButton";
    static constexpr const char* CHAT_BUTTON = "ChatButton";
    static constexpr const char* CANCEL_EMERGENCY_BUTTON = "CancelEmergencyButton";
    static constexpr const char* CANCEL_SELECT_METHOD_BUTTON = "CancelSelectMethodButton";
    static constexpr const char* BEFORE_CALL = "BeforeCall";
    static constexpr const char* CALLING = "Calling";

    static CallPanelView& Build(platform::runtime::SceneObject& parent);
};

} // namespace help

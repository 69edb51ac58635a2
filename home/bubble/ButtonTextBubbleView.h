#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
class Text;
class UIView;
} // namespace platform::ui

namespace home {

class ButtonTextBubblePod;

// The robot's two-choice bubble: follows ButtonTextBubblePod. A new action replaces the click
// listener this view added to its button; listeners the scene added stay.
class ButtonTextBubbleView : public platform::runtime::Component {
public:
    static constexpr const char* SOUND_CATEGORY = "General";
    static constexpr const char* SOUND_NAME = "robot_notification_sfx";

    void Init();
    // Button actions for the scene: the pod's state Open, or Close.
    void OpenPanel();
    void ClosePanel();

    // Scene settings.
    platform::runtime::Handle<platform::ui::UIView> bubbleView;
    platform::runtime::Handle<platform::ui::Button> leftButton;
    platform::runtime::Handle<platform::ui::Button> rightButton;
    platform::runtime::Handle<platform::ui::Text> leftButtonText;
    platform::runtime::Handle<platform::ui::Text> rightButtonText;

    ButtonTextBubblePod* pod = nullptr;

private:
    int leftListener = 0;
    int rightListener = 0;
};

} // namespace home

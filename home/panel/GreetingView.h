#pragma once

#include "home/state/GreetingState.h"
#include "home/state/HomeActionState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"

#include <string>

namespace accounts {
class UserPod;
}
namespace platform::ui {
class Button;
}

namespace home {

class HomePod;
class RobotView;
class TextBubblePod;

// The robot's greeting after a sign-in: Hello, and a bubble that speaks to the user by nickname
// for the part of the day, for three seconds or until the robot is tapped.
class GreetingView : public platform::runtime::Component {
public:
    static constexpr double GREETING_SECONDS = 3;

    void Init(HomePod& homePod, RobotView& robotView);
    // Ends the greeting.
    void DoNext();
    // The greeting's text for a part of the day, the nickname in place of {0}.
    static std::string GreetingText(GreetingState partOfDay, const std::string& userName);

    // Scene settings.
    HomeActionState state = HomeActionState::Greeting;
    platform::runtime::Handle<platform::ui::Button> buttonClickBot;

    std::string userName;

private:
    void StartGreeting();
    TextBubblePod* Bubble() const;

    HomePod* homePod = nullptr;
    platform::runtime::Handle<RobotView> robotView;
    accounts::UserPod* userPod = nullptr;
    platform::rx::SerialDisposable changeState;
};

} // namespace home

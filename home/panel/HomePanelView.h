#pragma once

#include "home/state/HomeState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tween/TweenHandle.h"

namespace accounts {
class UserPod;
}
namespace platform::ui {
class Button;
class Image;
} // namespace platform::ui
namespace points {
class RecievedPointPod;
}

namespace home {

class HomePod;

// The home section's own panel: marks the user signed in on the device, half a second after
// each return to the section lets the robot greet (once per sign-in) or rest, and after ten
// uninterrupted minutes in the section shows the idle bonus, whose tap asks for the Idle points.
class HomePanelView : public platform::runtime::Component {
public:
    static constexpr double GREETING_CHECK_SECONDS = 0.5;
    static constexpr int IDLE_BONUS_MINUTES = 10;
    static constexpr float EFFECT_SCALE = 2.5f;
    static constexpr float EFFECT_ALPHA = 0.1f;
    static constexpr float EFFECT_SECONDS = 0.5f;

    void Init(HomePod& homePod);
    // The bonus button's action; also its own retry.
    void GetBonus();

    // Scene settings.
    HomeState state = HomeState::Home;
    platform::runtime::Handle<platform::ui::Image> effectToClick;
    platform::runtime::Handle<platform::ui::Button> button;
    platform::runtime::SceneObject* bonusObject = nullptr;

private:
    void CheckGreeting();
    void ShowBonus();
    void HideBonus();
    void StartEffect();
    void StopEffect();

    HomePod* homePod = nullptr;
    accounts::UserPod* userPod = nullptr;
    points::RecievedPointPod* recievedPointPod = nullptr;
    platform::tween::TweenHandle tween;
    platform::tween::TweenHandle tweenFade;
    platform::rx::SerialDisposable idleBonus;
    platform::rx::SerialDisposable greetingCheck;
};

} // namespace home

#pragma once

#include "accounts/registration/AwardErrorRule.h"
#include "accounts/signin/LoginState.h"
#include "foundation/robot/BotGender.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/TweenHandle.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class RectTransform;
}

namespace accounts {

class LoginPod;
class RegisterPod;

// The last registration step: the user picks the male or female robot (arrows or a horizontal
// swipe), and the next button creates the account and its user document, asks for the
// registration points and loads the home scene, where the points popup opens.
class SelectBotPanelView : public platform::runtime::Component {
public:
    static constexpr const char* HOME_SCENE = "HomeScene";
    // Where a refused address or password can be mended.
    static constexpr const char* SET_PASSWORD_NODE = "Login/SetPassword";
    static constexpr float SPEED_BOT = 0.3f;
    // A swipe counts when its direction's y (normalised) lies strictly inside this bound.
    static constexpr float SWIPE_Y_LIMIT = 0.5f;

    SelectBotPanelView();

    // Called once by the scene root.
    void Init(LoginPod& loginPod, RegisterPod& registerPod);
    // The next button's action, and the retry of its own failure.
    void Register();
    // Asks for the registration points; the retry of its own failure.
    void GetPoint();

    bool IsSwipeWatchRunning() const { return swipeWatch.has_value(); }

    // Scene settings.
    LoginState panelState = LoginState::SelectBot;
    platform::runtime::Handle<platform::runtime::SceneObject> maleBot;
    platform::runtime::Handle<platform::runtime::SceneObject> femaleBot;
    platform::runtime::Handle<platform::ui::Button> nextButton;
    platform::runtime::Handle<platform::ui::Button> backButton;
    platform::runtime::Handle<platform::ui::Button> leftButton;
    platform::runtime::Handle<platform::ui::Button> rightButton;
    // The swipe must begin inside this rectangle.
    platform::runtime::Handle<platform::ui::RectTransform> botLimitButton;
    // 1: the chosen robot; 0: the male robot while the female is chosen; 2: the female robot
    // while the male is chosen.
    std::vector<platform::runtime::Handle<platform::runtime::SceneObject>> botPositon;

    float speedBot = 0;
    platform::runtime::Vector2 firstPressPos;
    platform::runtime::Vector2 secondPressPos;
    platform::runtime::Vector2 currentSwip;
    bool isSwiping = false;

protected:
    void OnDestroy() override;

private:
    void StartSwipeWatch();
    void EndSwipeWatch();
    void WatchSwipe();
    void PlaceBots(foundation::BotGender gender);
    void MoveBot(const platform::runtime::Handle<platform::runtime::SceneObject>& bot, size_t marker, size_t slot);
    // A refusal of the account that the e-mail and password step can mend: back there with a
    // dialog that says what to change. False for any other failure.
    bool LeadBackToMend(std::exception_ptr error);
    void ShowAwardError(std::exception_ptr error);
    // After a refused or abandoned award the account is complete: go on without the popup.
    void LoadHome(int32_t point);

    std::optional<platform::rx::Disposable> swipeWatch;
    // Position and scale tweens of the male (0, 1) and female (2, 3) robot.
    std::array<platform::tween::TweenHandle, 4> botTweens;
    AwardErrorRule awardErrorRule;
    LoginPod* loginPod = nullptr;
    RegisterPod* registerPod = nullptr;
};

} // namespace accounts

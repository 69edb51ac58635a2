#pragma once

#include "home/robot/RobotAnimationType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <cstdint>

namespace platform::ui {
class Button;
class UIView;
} // namespace platform::ui
namespace points {
class RecievedPointPod;
}

namespace home {

class ButtonTextBubbleView;
class RobotPod;
class RobotSkeletonPod;
class RobotSkeletonView;
class TextBubblePod;
class TextBubbleView;

// The companion robot on the home screen: shows and hides itself with RobotPod's panel state,
// plays named animations on the figure of the user's gender, speaks through its two bubbles and
// counts the user's taps on it (the ClickBonus-th tap earns the ClickBot points). The home root
// initialises it; the greeting, the diary and the suggestions drive it.
class RobotView : public platform::runtime::Component {
public:
    void Init();
    // Records animType in RobotPod and plays it on the current figure at once.
    void PlayAnimation(RobotAnimationType animType, bool isLoop);
    // Records animType; emits once and completes when the animation first completes a cycle.
    platform::rx::Observable<platform::rx::Unit> PlayAnimationAsync(RobotAnimationType animType, bool isLoop);
    // The tap-bonus award.
    void GetPoint();

    RobotSkeletonPod* SkeletonPod() const { return skeletonPod; }
    RobotSkeletonView* SkeletonView() const { return skeletonView.Get(); }
    int64_t ClickBonus() const { return clickBonus; }

    // Scene settings.
    platform::runtime::Handle<platform::ui::UIView> robotAnimatedView;
    platform::runtime::Handle<RobotSkeletonView> skeletonView;
    platform::runtime::Handle<TextBubbleView> textBubbleView;
    platform::runtime::Handle<ButtonTextBubbleView> buttonTextBubbleView;
    platform::runtime::Handle<platform::ui::Button> bonusButton;

    RobotPod* robotPod = nullptr;
    // The speech bubble's pod, through which other features speak.
    TextBubblePod* textBubblePod = nullptr;

protected:
    void OnEnable() override;

private:
    void CountTap();

    RobotSkeletonPod* skeletonPod = nullptr;
    points::RecievedPointPod* recievedPointPod = nullptr;
    int64_t clickBonus = 0;
    bool enabledOnce = false;
};

} // namespace home

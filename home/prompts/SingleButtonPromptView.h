#pragma once

#include "home/personalize/PersonalizeBaseView.h"
#include "home/prompts/PromptPlan.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tween/TweenHandle.h"

namespace platform::ui {
class Button;
class Image;
} // namespace platform::ui
namespace points {
class RecievedPointPod;
}

namespace home {

// A prompt of one button on the robot: while its suggestion is offered the robot points and
// speaks its line, and 2 s later a halo pulses over the button; a tap records the interaction,
// starts the suggestion's cool-down, opens the feature and asks for the robot's points.
class SingleButtonPromptView : public PersonalizeBaseView {
public:
    static constexpr float EFFECT_SCALE = 2.5f;
    static constexpr float EFFECT_ALPHA = 0.1f;
    static constexpr float EFFECT_SECONDS = 0.5f;
    static constexpr double WAIT_EFFECT_SECONDS = 2;
    static constexpr double STEP_SECONDS = 0.1;

    void OnStart() override;
    void OnInit() override;
    void OnDeactive() override;
    void OnClick() override;
    void OnActive() override;

    void SetEffectAnimation();
    void PlayEffectAnimation();
    void PauseEffectAnimation();
    // The award of the plan; also its own retry.
    void GetPoint();

    virtual const PromptPlan& Plan() const = 0;
    bool IsEffectPlaying() const { return tween.IsPlaying(); }

    // Scene settings.
    platform::runtime::Handle<platform::ui::Image> effectToClick;
    platform::runtime::Handle<platform::ui::Button> button;

private:
    void Navigate();

    platform::tween::TweenHandle tween;
    platform::tween::TweenHandle tweenFade;
    platform::rx::SerialDisposable WaitShowEffect;
    // The steps after a tap and the award: they end with the prompt, not with its showing.
    platform::rx::SerialDisposable clickSteps;
    platform::rx::SerialDisposable award;
    points::RecievedPointPod* receivedPointPod = nullptr;
};

} // namespace home

/*
 * Runs a single-button prompt from its PromptPlan: OnActive makes the robot speak and, after a
 * wait, shows a pulsing halo; a tap takes the suggestion and moves to its section. The pulse is
 * built once in OnInit and afterwards just played and paused. After a tap, OnClick makes the
 * immediate moves, Navigate the later one and GetPoint asks for the award, with timers between
 * them sharing one slot. The award request is separate so that it can be retried without repeating
 * the navigation.
 */
#include "home/prompts/SingleButtonPromptView.h"

#include "foundation/analytics/AnalyticManager.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "home/bubble/TextBubblePod.h"
#include "home/personalize/PersonalizePod.h"
#include "home/robot/RobotView.h"
#include "home/state/HomePod.h"
#include "home/tutorial/TutorialsManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPod.h"

#include <chrono>
#include <string>

namespace home {

namespace rx = platform::rx;
using foundation::APILoading;
using Seconds = std::chrono::duration<double>;

namespace {

// A plan leaves a node null when it has no move to make at that point.
void Goto(const char* node) {
    if (node) {
        foundation::HomeGraphStateController::Instance().GotoNodeByName(node);
    }
}

} // namespace

void SingleButtonPromptView::OnStart() {
    if (effectToClick) {
        effectToClick->GetSceneObject().SetActive(false);
    }
}

// Meant to run once: it adds a listener to the button, and a second run would make one tap count
// twice.
void SingleButtonPromptView::OnInit() {
    SetEffectAnimation();
    receivedPointPod = &foundation::PodProvider::Instance().Get<points::RecievedPointPod>();
    for (const rx::SerialDisposable& pending : {WaitShowEffect, clickSteps, award}) {
        pending.AsDisposable().AddTo(*this);
    }
    if (button) {
        button->AddListener([this] { OnClick(); });
    }
}

// Prepares two endless tweens, growth and fading, of equal length and easing, so they stay in
// step. Restart jumps back to the starting scale and alpha after each round, giving repeated
// outward pulses. Without an effect image the tweens stay empty.
void SingleButtonPromptView::SetEffectAnimation() {
    platform::ui::Image* effect = effectToClick.Get();
    if (!effect) {
        return;
    }
    platform::runtime::SceneObject& object = effect->GetSceneObject();
    // The getter and setter hold the object by plain reference, so the link to it matters: it ends
    // the tween along with the object.
    tween = platform::tween::Tweens::To<platform::runtime::Vector2>(
                [&object] { return object.LocalScale(); },
                [&object](platform::runtime::Vector2 scale) { object.SetLocalScale(scale); }, {EFFECT_SCALE, EFFECT_SCALE},
                EFFECT_SECONDS)
                .SetEase(platform::tween::Ease::InOutCubic)
                .SetLoops(-1, platform::tween::LoopType::Restart)
                .SetLink(object);
    tweenFade = platform::tween::Tweens::To<float>([effect] { return effect->Alpha(); },
                                                   [effect](float alpha) { effect->SetAlpha(alpha); }, EFFECT_ALPHA,
                                                   EFFECT_SECONDS)
                    .SetEase(platform::tween::Ease::InOutCubic)
                    .SetLoops(-1, platform::tween::LoopType::Restart)
                    .SetLink(object);
    // The tweens are held until the prompt becomes active.
    PauseEffectAnimation();
}

// The tweens are paused, not rewound, so the next play goes on from the point where the pulse
// stopped.
void SingleButtonPromptView::PauseEffectAnimation() {
    tween.Pause();
    tweenFade.Pause();
    if (effectToClick) {
        effectToClick->GetSceneObject().SetActive(false);
    }
}

void SingleButtonPromptView::PlayEffectAnimation() {
    tween.Play();
    tweenFade.Play();
}

void SingleButtonPromptView::OnActive() {
    const PromptPlan& plan = Plan();
    robotView->PlayAnimation(RobotAnimationType::Suggest, true);
    // A robot without a text bubble still gets the animation and the halo.
    if (TextBubblePod* bubble = robotView->textBubblePod) {
        bubble->SetText(foundation::LocalizeManager::GetLocalize(plan.textKey));
        bubble->SetTextBubblePanelState(TextBubblePanelState::Open);
    }
    // The halo appears WAIT_EFFECT_SECONDS after the words. Activating again restarts the wait,
    // since the slot drops the earlier timer.
    WaitShowEffect.Set(rx::Timer(Seconds(WAIT_EFFECT_SECONDS)).Subscribe([this](rx::Unit) {
        if (effectToClick) {
            effectToClick->GetSceneObject().SetActive(true);
        }
        PlayEffectAnimation();
    }));
}

void SingleButtonPromptView::OnDeactive() {
    // The waiting timer is cancelled first; otherwise it could fire later and light the halo of a
    // prompt that is no longer active.
    WaitShowEffect.Set(rx::Disposable());
    PauseEffectAnimation();
}

void SingleButtonPromptView::OnClick() {
    const PromptPlan& plan = Plan();
    // Logged before anything else, because the state is set to None further down and the event
    // would then report "None".
    foundation::AnalyticManager::Instance().LogEvent(
        "interact_bot", "type", std::string(PERSONALIZE_STATE_NAMES.Of(personalizePod->personalizeState.Value())));
    if (plan.takeSuggestion) {
        plan.takeSuggestion(*personalizePod);
    }
    homePod->ChangeState(plan.homeState);
    if (plan.moodEntry) {
        homePod->ChangeActionState(HomeActionState::None);
    }
    personalizePod->ChangeState(PersonalizeState::None);
    robotView->PlayAnimation(RobotAnimationType::Idle1, true);
    Goto(plan.nodeAtOnce);
    if (plan.moodEntry) {
        // The tutorial is optional: with no manager present, the rest of the tap goes on as usual.
        if (TutorialsManager* tutorials = TutorialsManager::Instance()) {
            tutorials->ShowTutorials(0, false);
        }
    }
    clickSteps.Set(rx::Timer(Seconds(STEP_SECONDS)).Subscribe([this](rx::Unit) { Navigate(); }));
}

// Runs one step, 0.1 s, after the tap. With a later node and an award, the node is opened at 0.1 s
// and the award asked for at 0.2 s; with no later node, the award is asked for at 0.1 s. A plan
// with neither ends here.
void SingleButtonPromptView::Navigate() {
    const PromptPlan& plan = Plan();
    if (plan.nodeLater) {
        Goto(plan.nodeLater);
        if (plan.award) {
            clickSteps.Set(rx::Timer(Seconds(STEP_SECONDS)).Subscribe([this](rx::Unit) { GetPoint(); }));
        }
    } else if (plan.award) {
        GetPoint();
    }
}

void SingleButtonPromptView::GetPoint() {
    const PromptPlan& plan = Plan();
    // The award is dereferenced below, so a plan without one stops here, before the loading
    // overlay is shown.
    if (!plan.award) {
        return;
    }
    APILoading::Instance().ShowAPILoading(true);
    // The error dialog may outlive this view, so the retry goes through a handle and does nothing
    // once the view is gone.
    platform::runtime::Handle<SingleButtonPromptView> self(this);
    award.Set(receivedPointPod->RecievedPoint(*plan.award, "")
                  .Subscribe(
                      [this](int32_t point) {
                          APILoading::Instance().HideAPILoading(true);
                          if (Plan().logPoint) {
                              platform::runtime::Log::Info("Point : " + std::to_string(point));
                          }
                          // An award of zero points shows no panel, although a plan with logPoint
                          // still writes "Point : 0" to the log.
                          if (point != 0) {
                              points::RecievedPointPanel::Instance().ShowRecievedPointPanel(point, {}).Subscribe().AddTo(*this);
                          }
                      },
                      [self](std::exception_ptr error) {
                          APILoading::Instance().HideAPILoading(true);
                          foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                              if (self) {
                                  self->GetPoint();
                              }
                          });
                      }));
}

} // namespace home

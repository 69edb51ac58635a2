/*
 * Runs the home section's two waits and the idle award. Each home state that arrives shows or
 * hides the panel and restarts or cancels the waits: a short one that decides on the greeting
 * through HomePod's action state, and a long one that reveals the pulsing bonus. A tap on the
 * bonus requests the points behind the loading overlay, shows them in the points panel and then
 * hides the bonus; a failure goes to ErrorFactory with GetBonus as the retry.
 */
#include "home/panel/HomePanelView.h"

#include "accounts/record/UserPod.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "home/state/HomePod.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPod.h"

#include <chrono>

namespace home {

namespace rx = platform::rx;
using foundation::APILoading;
using platform::runtime::Handle;

void HomePanelView::Init(HomePod& pod) {
    userPod = &foundation::PodProvider::Instance().Get<accounts::UserPod>();
    recievedPointPod = &foundation::PodProvider::Instance().Get<points::RecievedPointPod>();
    homePod = &pod;
    foundation::PreferencesExtension::SetBool(accounts::UserPod::IS_LOGIN, true);
    // Every wait ends with the panel: no greeting and no award once the scene is gone.
    for (const rx::SerialDisposable& wait : {idleBonus, greetingCheck}) {
        wait.AsDisposable().AddTo(*this);
    }
    homePod->homeState.AsObservable()
        .Subscribe([this](HomeState value) {
            // Visibility and the greeting follow the scene setting, while the idle bonus below is
            // tied to HomeState::Home itself; giving the panel another state would separate the
            // two.
            GetSceneObject().SetActive(value == state);
            if (value == state) {
                CheckGreeting();
            } else {
                // Leaving within the half second cancels the check, so the robot does not start to
                // greet in another section.
                greetingCheck.Set(rx::Disposable());
            }
            if (value != HomeState::Home) {
                idleBonus.Set(rx::Disposable());
                return;
            }
            // Setting the slot replaces the earlier timer, so the minutes do not add up over
            // visits: nine minutes, a short look elsewhere and one more minute show nothing.
            idleBonus.Set(rx::Timer(std::chrono::minutes(IDLE_BONUS_MINUTES)).Subscribe([this](rx::Unit) {
                ShowBonus();
            }));
        })
        .AddTo(*this);
    if (button) {
        button->AddListener([this] { GetBonus(); });
    }
}

void HomePanelView::CheckGreeting() {
    greetingCheck.Set(
        rx::Timer(std::chrono::duration<double>(GREETING_CHECK_SECONDS)).Subscribe([this](rx::Unit) {
            // The flag lives in HomePod rather than here and is raised as soon as the greeting
            // starts, so a greeting cut short by a tap is not repeated on the next return.
            if (homePod->isGreeting) {
                homePod->ChangeActionState(HomeActionState::None);
            } else {
                homePod->ChangeActionState(HomeActionState::Greeting);
                homePod->isGreeting = true;
            }
        }));
}

void HomePanelView::ShowBonus() {
    if (bonusObject) {
        bonusObject->SetActive(true);
    }
    StartEffect();
}

void HomePanelView::HideBonus() {
    if (bonusObject) {
        bonusObject->SetActive(false);
    }
    StopEffect();
}

void HomePanelView::StartEffect() {
    // Ends the previous pair first: the assignments below overwrite the handles, and tweens still
    // running on the same image could then no longer be stopped from here. On the first run the
    // handles are still empty.
    StopEffect();
    platform::ui::Image* effect = effectToClick.Get();
    if (!effect) {
        return;
    }
    platform::runtime::SceneObject& object = effect->GetSceneObject();
    // A killed tween leaves the halo wherever it was, perhaps at scale 1.8 and half faded, so each
    // pulse is put back to full size and opacity before the new tweens start.
    object.SetLocalScale({1, 1});
    effect->SetAlpha(1);
    // Scale goes from 1 to 2.5 while alpha goes from 1 to 0.1 in the same half second. Both
    // restart endlessly with equal length and easing, which keeps growth and fading in step;
    // change one and the other has to follow. The link ties each tween to the object its functions
    // refer to.
    tween = platform::tween::Tweens::To<platform::runtime::Vector2>(
                [&object] { return object.LocalScale(); },
                [&object](platform::runtime::Vector2 scale) { object.SetLocalScale(scale); },
                {EFFECT_SCALE, EFFECT_SCALE}, EFFECT_SECONDS)
                .SetEase(platform::tween::Ease::InOutCubic)
                .SetLoops(-1, platform::tween::LoopType::Restart)
                .SetLink(object);
    tweenFade = platform::tween::Tweens::To<float>([effect] { return effect->Alpha(); },
                                                   [effect](float alpha) { effect->SetAlpha(alpha); },
                                                   EFFECT_ALPHA, EFFECT_SECONDS)
                    .SetEase(platform::tween::Ease::InOutCubic)
                    .SetLoops(-1, platform::tween::LoopType::Restart)
                    .SetLink(object);
}

void HomePanelView::StopEffect() {
    tween.Kill();
    tweenFade.Kill();
}

void HomePanelView::GetBonus() {
    APILoading::Instance().ShowAPILoading(true);
    // The callbacks given to the points panel and to ErrorFactory can be called later than this
    // request, so they check this handle before they touch the view.
    Handle<HomePanelView> self(this);
    // Not a replaceable slot: a second request must not drop the first one's hide of the overlay.
    recievedPointPod->RecievedPoint(points::RewardPointType::Idle, "")
        .Subscribe(
            [this, self](int32_t points) {
                // Both outcomes hide the overlay before anything else, so it does not cover the
                // points panel or the error message.
                APILoading::Instance().HideAPILoading(true);
                // No points granted means nothing to show: the bonus goes away without the panel.
                if (points == 0) {
                    HideBonus();
                    return;
                }
                points::RecievedPointPanel::Instance()
                    .ShowRecievedPointPanel(points,
                                            [self] {
                                                if (self) {
                                                    self->HideBonus();
                                                }
                                            })
                    .Subscribe()
                    .AddTo(*this);
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true);
                // The bonus stays visible after an error. A retry runs GetBonus from its start and
                // so puts the overlay up again.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) {
                        self->GetBonus();
                    }
                });
            })
        .AddTo(*this);
}

} // namespace home

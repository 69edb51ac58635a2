/*
 * Plays one greeting by following the home action state. Init subscribes to the user record for
 * the nickname and to the action state for the start and end. Entering the view's own state starts
 * Hello, opens the bubble and sets a timer. The timer and a tap on the robot both lead to DoNext,
 * which puts the state back to None, and that change comes back through the subscription to hide
 * the view. The single slot changeState holds the running timer, so one greeting's wait replaces
 * another's.
 */
#include "home/panel/GreetingView.h"

#include "accounts/record/UserPod.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "home/bubble/TextBubblePod.h"
#include "home/robot/RobotView.h"
#include "home/state/HomePod.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/FrameStreams.h"
#include "platform/ui/Button.h"
#include "points/rewards/RewardTextExtension.h"

#include <chrono>

namespace home {

namespace rx = platform::rx;

// A value that is neither Morning nor Afternoon gets the evening text.
std::string GreetingView::GreetingText(GreetingState partOfDay, const std::string& name) {
    const char* key = partOfDay == GreetingState::Morning     ? "greeting_morning_text"
                      : partOfDay == GreetingState::Afternoon ? "greeting_afternoon_text"
                                                              : "greeting_evening_text";
    return points::RewardTextExtension::Format(foundation::LocalizeManager::GetLocalize(key), {name});
}

void GreetingView::Init(HomePod& pod, RobotView& robot) {
    homePod = &pod;
    robotView = &robot;
    userPod = &foundation::PodProvider::Instance().Get<accounts::UserPod>();
    changeState.AsDisposable().AddTo(*this);
    userPod->GetUserData(false)
        .Subscribe(
            [this](const std::shared_ptr<accounts::UserBean>& user) {
                userName = user ? user->nickName : "";
            },
            [](std::exception_ptr) {
                // Nobody signed in: the greeting speaks without a name.
                platform::runtime::Log::Warning("Greeting: no user record to take the nickname from");
            })
        .AddTo(*this);
    homePod->homeActionState.AsObservable()
        .Subscribe([this](HomeActionState value) {
            // Read before SetActive below changes it: it tells a greeting that is ending from one
            // that was not running, whose bubble and timer need no clearing.
            const bool active = GetSceneObject().ActiveSelf();
            if (value == state) {
                StartGreeting();
            } else if (active) {
                // When another action takes over directly, the bubble is left as it is; only a
                // return to None closes it here.
                if (value == HomeActionState::None) {
                    if (TextBubblePod* bubble = Bubble()) {
                        bubble->SetText("");
                        bubble->SetTextBubblePanelState(TextBubblePanelState::Close);
                    }
                }
                // Whatever ended the greeting, its wait ends with it: nothing speaks once the
                // section is left or the user has signed out.
                changeState.Set(rx::Disposable());
            }
            GetSceneObject().SetActive(value == state);
        })
        .AddTo(*this);
    if (buttonClickBot) {
        // The robot's own tap target: only a tap during the greeting ends it, so a later tap
        // leaves what other features say in the bubble alone.
        buttonClickBot->AddListener([this] {
            if (GetSceneObject().ActiveSelf()) {
                DoNext();
            }
        });
    }
}

TextBubblePod* GreetingView::Bubble() const {
    return robotView ? robotView->textBubblePod : nullptr;
}

void GreetingView::StartGreeting() {
    if (robotView) {
        robotView->PlayAnimation(RobotAnimationType::Hello, true);
    }
    TextBubblePod* bubble = Bubble();
    if (bubble) {
        bubble->SetTextBubblePanelState(TextBubblePanelState::Open);
    }
    // The bubble opens before its text is there; the text follows when the part of the day
    // arrives. The nickname is read at that moment, so one that loads later does not change a
    // greeting already spoken.
    homePod->GetTimeNow()
        .Subscribe([this, bubble](GreetingState partOfDay) {
            if (bubble) {
                bubble->SetText(GreetingText(partOfDay, userName));
            }
        })
        .AddTo(*this);
    // Setting the slot drops an earlier timer, so a greeting started again gets its full three
    // seconds.
    changeState.Set(
        rx::Timer(std::chrono::duration<double>(GREETING_SECONDS)).Subscribe([this](rx::Unit) { DoNext(); }));
}

void GreetingView::DoNext() {
    if (TextBubblePod* bubble = Bubble()) {
        bubble->SetTextBubblePanelState(TextBubblePanelState::Close);
        bubble->SetText("");
    }
    // After a tap the timer is still running; without this it would call DoNext a second time and
    // reset the action state in the middle of whatever came next.
    changeState.Set(rx::Disposable());
    if (robotView) {
        robotView->PlayAnimation(RobotAnimationType::Idle1, true);
    }
    // Comes last, since the change of state runs the subscription in Init, which hides this
    // object. The check covers a call made before Init.
    if (homePod) {
        homePod->ChangeActionState(HomeActionState::None);
    }
}

} // namespace home

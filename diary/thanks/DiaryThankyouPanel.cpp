/*
 * Runs the last step of a mood entry as a chain of timers and one-shot subscriptions, started when
 * the mood state becomes DiaryThankYouPanel. CheckGetPoint chooses a reward type, GetPoints
 * requests it, and both lead to ShowBotThankyou, which schedules OfferTest. That either closes the
 * flow through BotBackToIdle or makes the offer, which ends in BotBackToIdle or GotoMoodAgain.
 * Each pending wait sits in a serial slot, so setting an empty disposable cancels it; any other
 * mood state clears most slots at once. Init must run first, since the later methods use the pods
 * it stores.
 */
#include "diary/thanks/DiaryThankyouPanel.h"

#include "diary/mood/DiaryMoodPanelPod.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "home/bubble/TextBubblePod.h"
#include "home/robot/RobotView.h"
#include "home/state/HomePod.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/ErrorLog.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPod.h"

#include <utility>

namespace diary {

namespace rx = platform::rx;
using foundation::APILoading;
using home::RobotAnimationType;
using platform::runtime::Handle;

namespace {
void Goto(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }
} // namespace

void DiaryThankyouPanel::Init(home::RobotView& robot) {
    if (goToMoodAgainButton) {
        goToMoodAgainButton->GetSceneObject().SetActive(false);
    }
    platform::runtime::SceneObject& ring = GetSceneObject();
    // Grows the ring from its current scale to 2.5 in half a second, then starts over from the
    // first scale, without end. The link ties the tween to the ring's lifetime, because its getter
    // and setter hold a plain reference to that object.
    tween = platform::tween::Tweens::To<platform::runtime::Vector2>(
                [&ring] { return ring.LocalScale(); }, [&ring](platform::runtime::Vector2 scale) { ring.SetLocalScale(scale); },
                {PULSE_SCALE, PULSE_SCALE}, PULSE_SECONDS)
                .SetEase(platform::tween::Ease::InOutCubic)
                .SetLoops(-1, platform::tween::LoopType::Restart)
                .SetLink(ring);
    // The fade shares the ring's duration, easing and loop type, so both effects stay in step once
    // AskMoreMood restarts them together. Without an image, only the scale pulse is set up.
    if (effectToClick) {
        platform::ui::Image* effect = effectToClick.Get();
        tweenFade = platform::tween::Tweens::To<float>([effect] { return effect->Alpha(); },
                                                       [effect](float alpha) { effect->SetAlpha(alpha); }, PULSE_ALPHA,
                                                       PULSE_SECONDS)
                        .SetEase(platform::tween::Ease::InOutCubic)
                        .SetLoops(-1, platform::tween::LoopType::Restart)
                        .SetLink(effect->GetSceneObject());
    }
    // Both tweens exist from here on but stay paused, with the effect hidden, until AskMoreMood
    // restarts them.
    StopPulse();

    // The pods are stored before the two subscriptions below, because the callbacks there use them
    // without a null check.
    homePod = &foundation::PodProvider::Instance().Get<home::HomePod>();
    robotTextBubblePod = &foundation::PodProvider::Instance().Get<home::TextBubblePod>();
    diaryMoodPanelPod = &foundation::PodProvider::Instance().Get<DiaryMoodPanelPod>();
    recievedPointPod = &foundation::PodProvider::Instance().Get<points::RecievedPointPod>();
    robotView = &robot;

    // Binds every wait to this component, so that none outlives it. The slots are refilled many
    // times, but they need binding only once.
    for (const rx::SerialDisposable& wait :
         {changeState, animationDelay, waitForMoreMood, waitForCloseNode, firstOfDayQuestion, afterFirstAnswer, pointAward}) {
        wait.AsDisposable().AddTo(*this);
    }
    homePod->homeState.AsObservable()
        .Subscribe([this](home::HomeState state) {
            // Leaving the Mood home state also drops the pending offer test. The wait for an
            // answer to the offer is dropped on any home state that arrives here, Mood included.
            if (state != home::HomeState::Mood) {
                changeState.Set(rx::Disposable());
            }
            waitForMoreMood.Set(rx::Disposable());
        })
        .AddTo(*this);
    diaryMoodPanelPod->CurrentDiaryMoodState.AsObservable()
        .Subscribe([this](DiaryMoodState state) {
            if (state == DiaryMoodState::DiaryThankYouPanel) {
                CheckGetPoint();
                return;
            }
            // Any other mood state ends the step: the bubble is closed and emptied, and pending
            // questions, awards and timers are cancelled. waitForCloseNode is deliberately not in
            // this list, so the jump that GotoMoodAgain schedules survives the change of state.
            robotTextBubblePod->SetTextBubblePanelState(home::TextBubblePanelState::Close);
            robotTextBubblePod->SetText("");
            changeState.Set(rx::Disposable());
            animationDelay.Set(rx::Disposable());
            waitForMoreMood.Set(rx::Disposable());
            firstOfDayQuestion.Set(rx::Disposable());
            afterFirstAnswer.Set(rx::Disposable());
            pointAward.Set(rx::Disposable());
        })
        .AddTo(*this);
}

// Picks one reward per entry. The day's first entry earns DiaryMood and skips the other questions;
// otherwise a full month wins over a full week, and with neither the robot just gives thanks. If
// both month and week are full, only MonthlyMood is requested.
void DiaryThankyouPanel::CheckGetPoint() {
    Handle<DiaryThankyouPanel> self(this);
    // Handed to the error dialogs. It starts again from the first question, and does nothing once
    // the panel is gone.
    auto retry = [self] {
        if (self) {
            self->CheckGetPoint();
        }
    };
    firstOfDayQuestion.Set(diaryMoodPanelPod->IsDiaryFirstSubmitOfTheDay().Subscribe(
        [this, self, retry](bool first) {
            APILoading::Instance().ShowAPILoading(true);
            if (first) {
                APILoading::Instance().HideAPILoading(true);
                afterFirstAnswer.Set(rx::NextFrame().Subscribe([self](rx::Unit) {
                    if (self) {
                        self->GetPoints(points::RewardPointType::DiaryMood);
                    }
                }));
                return;
            }
            DiaryMoodPanelPod& pod = *diaryMoodPanelPod;
            // The week is asked only after the month has answered, and the pair carries both
            // results to one subscriber. A failure in either question therefore reaches the single
            // error handler below.
            afterFirstAnswer.Set(
                pod.IsSubmitDiaryFullMonth()
                    .ContinueWith([&pod](bool fullMonth) {
                        return pod.IsSubmitDiaryFullWeek().Select(
                            [fullMonth](bool fullWeek) { return std::pair<bool, bool>(fullMonth, fullWeek); });
                    })
                    .Subscribe(
                        [self](std::pair<bool, bool> full) {
                            if (!self) {
                                return;
                            }
                            if (full.first) {
                                self->GetPoints(points::RewardPointType::MonthlyMood);
                            } else if (full.second) {
                                self->GetPoints(points::RewardPointType::WeeklyMood);
                            } else {
                                self->ShowBotThankyou();
                            }
                            APILoading::Instance().HideAPILoading(true);
                        },
                        // A failed month or week question must not leave the overlay up.
                        [retry](std::exception_ptr error) {
                            APILoading::Instance().HideAPILoading(true);
                            foundation::ErrorFactory::Instance().CheckErrorString(error, retry);
                        }));
        },
        // The overlay is not up yet: only the dialog.
        [retry](std::exception_ptr error) { foundation::ErrorFactory::Instance().CheckErrorString(error, retry); }));
}

// Requests the award and continues to the thanks on success, whether or not points were credited.
// On failure the dialog's retry repeats the request with the same type, without asking the day,
// month and week questions again.
void DiaryThankyouPanel::GetPoints(points::RewardPointType type) {
    APILoading::Instance().ShowAPILoading(true);
    Handle<DiaryThankyouPanel> self(this);
    pointAward.Set(recievedPointPod->RecievedPoint(type, "").Subscribe(
        [self](int32_t credited) {
            // The overlay does not belong to this panel, so it is hidden before the check that the
            // panel still exists.
            APILoading::Instance().HideAPILoading(true);
            if (!self) {
                return;
            }
            if (credited == 0) {
                // The cap is reached (the day's second entry, say): no popup, but still thanks.
                self->ShowBotThankyou();
                return;
            }
            points::RecievedPointPanel::Instance()
                .ShowRecievedPointPanel(credited,
                                        [self] {
                                            if (self) {
                                                self->ShowBotThankyou();
                                            }
                                        })
                .Subscribe({}, [self](std::exception_ptr error) {
                    // A popup that fails to open is only logged; the thanks still follow,
                    // otherwise the flow would stop here.
                    platform::runtime::Log::Error("Diary: the points popup could not open: " +
                                                  platform::rx::ErrorMessage(error));
                    if (self) {
                        self->ShowBotThankyou();
                    }
                });
        },
        [self, type](std::exception_ptr error) {
            APILoading::Instance().HideAPILoading(true);
            foundation::ErrorFactory::Instance().CheckErrorString(error, [self, type] {
                if (self) {
                    self->GetPoints(type);
                }
            });
        }));
}

// Starts two independent timers: the happy animation after 0.5 s and the offer test after 3 s. If
// the offer is made and ignored, the flow closes after another 3 s, about 6 s after the thanks
// appear.
void DiaryThankyouPanel::ShowBotThankyou() {
    robotTextBubblePod->SetTextBubblePanelState(home::TextBubblePanelState::Open);
    robotTextBubblePod->SetText(foundation::LocalizeManager::GetLocalize(THANK_YOU_KEY));
    if (goToMoodAgainButton) {
        goToMoodAgainButton->GetSceneObject().SetActive(true);
    }
    Handle<DiaryThankyouPanel> self(this);
    changeState.Set(rx::Timer(THANK_YOU_WAIT).Subscribe([self](rx::Unit) {
        if (self) {
            self->OfferTest();
        }
    }));
    animationDelay.Set(rx::Timer(HAPPY_DELAY).Subscribe([self](rx::Unit) {
        if (!self || !self->robotView) {
            return;
        }
        home::RobotView* robot = self->robotView;
        // The animation's wait takes over the slot of the timer that has just fired, so clearing
        // animationDelay cancels whichever of the two is pending. Idle1 follows only when Happy
        // has finished.
        self->animationDelay.Set(robot->PlayAnimationAsync(RobotAnimationType::Happy, false).Subscribe([robot](rx::Unit) {
            robot->PlayAnimation(RobotAnimationType::Idle1, true);
        }));
    }));
}

// Decides by the stored stamp of the last offer. With a stamp of 10:20, a test at 10:50 gives 30
// minutes and goes back to idle, while one at 11:20 gives exactly an hour, which is no longer
// below the interval, and makes the offer. No stamp also means an offer.
void DiaryThankyouPanel::OfferTest() {
    botAskMoreMoodDateString = foundation::PreferencesExtension::GetString(OFFER_PREFERENCE);
    if (!botAskMoreMoodDateString.empty()) {
        // A stamp that cannot be read counts as none.
        botAskMoreMoodDateTime = foundation::PreferencesExtension::GetDateTime(OFFER_PREFERENCE);
        if (botAskMoreMoodDateTime) {
            checkTime = foundation::DeviceClock::Now() - *botAskMoreMoodDateTime;
            if (checkTime < OFFER_INTERVAL) {
                BotBackToIdle();
                return;
            }
        }
    }
    BotCheckMoreMood();
}

void DiaryThankyouPanel::BotCheckMoreMood() {
    const foundation::DateTime now = foundation::DeviceClock::Now();
    // The stamp is written when the offer is made, not when it is accepted, so an ignored offer
    // also starts the hour.
    foundation::PreferencesExtension::SetDateTime(OFFER_PREFERENCE, now);
    botAskMoreMoodDateString = foundation::PreferencesExtension::GetString(OFFER_PREFERENCE);
    AskMoreMood();
    Handle<DiaryThankyouPanel> self(this);
    waitForMoreMood.Set(rx::Timer(OFFER_WAIT).Subscribe([self](rx::Unit) {
        if (self) {
            self->BotBackToIdle();
        }
    }));
}

void DiaryThankyouPanel::AskMoreMood() {
    robotTextBubblePod->SetText(foundation::LocalizeManager::GetLocalize(ASK_MORE_MOOD_KEY));
    tween.Restart();
    tweenFade.Restart();
    if (effectToClick) {
        effectToClick->GetSceneObject().SetActive(true);
    }
    if (robotView) {
        robotView->PlayAnimation(RobotAnimationType::Suggest, true);
    }
    // The panel can offer many times in its life, but the listener is added once. Otherwise a
    // single click after the second offer would run GotoMoodAgain twice.
    if (goToMoodAgainButton && !goToMoodAgainAttached) {
        goToMoodAgainAttached = true;
        goToMoodAgainButton->AddListener([this] { GotoMoodAgain(); });
    }
}

// Closes the flow without a new mood, either because the last offer is too recent or because this
// one was not taken in time.
void DiaryThankyouPanel::BotBackToIdle() {
    Goto(CLOSE_NODE);
    if (goToMoodAgainButton) {
        goToMoodAgainButton->GetSceneObject().SetActive(false);
    }
    StopPulse();
    if (robotView) {
        robotView->PlayAnimation(RobotAnimationType::Idle1, true);
    }
}

void DiaryThankyouPanel::GotoMoodAgain() {
    // Both timers are cancelled first. If the offer's timer kept running, BotBackToIdle would go
    // to the close node in the middle of the new mood entry.
    changeState.Set(rx::Disposable());
    waitForMoreMood.Set(rx::Disposable());
    if (goToMoodAgainButton) {
        goToMoodAgainButton->GetSceneObject().SetActive(false);
    }
    StopPulse();
    homePod->ChangeState(home::HomeState::Mood);
    homePod->ChangeActionState(home::HomeActionState::None);
    if (robotView) {
        robotView->PlayAnimation(RobotAnimationType::Idle1, true);
    }
    Goto(CLOSE_NODE);
    // The graph gets 200 ms at the close node before it is sent on to the next one. The callback
    // touches no member of the panel, so it needs no handle.
    waitForCloseNode.Set(rx::Timer(CLOSE_NODE_WAIT).Subscribe([](rx::Unit) { Goto(MOOD_AGAIN_NODE); }));
}

// Pauses the tweens and keeps their handles, so the next offer can restart them without building
// them again.
void DiaryThankyouPanel::StopPulse() {
    tween.Pause();
    tweenFade.Pause();
    if (effectToClick) {
        effectToClick->GetSceneObject().SetActive(false);
    }
}

} // namespace diary

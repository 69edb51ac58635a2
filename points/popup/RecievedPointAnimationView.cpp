/*
 * Plays the received-points celebration as a chain of steps: the box shows, a sound and the box's
 * pop follow, then the floating score, then the description. ShowPanel starts PlayBoxAnimation
 * when the box reports that it is shown, and that stream's completion starts ShowFloatingText.
 * Running tweens and subscriptions are kept in fields so that HidePanel(false) can cut the chain
 * at whichever step it has reached. Init has to run before the first opening, because it records
 * the resting position that RestoreFloatingText puts back.
 */
#include "points/popup/RecievedPointAnimationView.h"

#include "foundation/sound/SoundFXManager.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "points/popup/AnimationStateMachine.h"
#include "points/rewards/RewardTextExtension.h"

#include <chrono>
#include <stdexcept>

namespace points {

using platform::rx::Disposable;
using platform::rx::Observable;
using platform::rx::Observer;
using platform::rx::Unit;
using platform::runtime::Handle;
using platform::tween::Tweens;

namespace {

// The value has to precede the completion, since a completed stream delivers nothing more. The
// steps below chain on the completion and ignore the value.
void Deliver(const Observer<Unit>& observer) {
    observer.OnNext(Unit{});
    observer.OnCompleted();
}

// A stream that runs work for the view when subscribed; the subscription ends nothing.
Observable<Unit> Work(Handle<RecievedPointAnimationView> view, std::function<void(RecievedPointAnimationView&, const Observer<Unit>&)> work) {
    // The view is looked up at subscription, not when the stream is made, so a stream kept longer
    // than its view fails with an error instead of touching a destroyed object.
    return Observable<Unit>([view, work](const Observer<Unit>& observer) {
        if (auto* self = view.Get()) {
            work(*self, observer);
        } else {
            observer.OnError(std::make_exception_ptr(std::logic_error("the received-points animation is gone")));
        }
        return Disposable();
    });
}

} // namespace

void RecievedPointAnimationView::Init() {
    // The turn is created and paused at once, so StartTweenSunshine only has to resume it.
    CreateSunshineTween();
    StopTweenSunshine();
    if (auto* image = sunshineImage.Get()) {
        image->GetSceneObject().SetActive(false);
    }
    if (auto* text = plusScoreText.Get()) {
        // Read while the text is still at rest. Taken during a rise, the halfway point would
        // become the place that every later opening starts from.
        textOldPosition = text->GetSceneObject().LocalPosition();
    }
}

Observable<Unit> RecievedPointAnimationView::ShowPanel(int score) {
    return Work(this, [score](RecievedPointAnimationView& self, const Observer<Unit>& observer) {
        auto* box = self.starBoxView.Get();
        if (!box) {
            observer.OnError(std::make_exception_ptr(std::logic_error("the received-points popup has no star box")));
            return;
        }
        Handle<RecievedPointAnimationView> view(&self);
        // Listeners of an earlier opening still hold that opening's score and observer. Left in
        // place, one show would run the old chain beside the new one.
        box->OnShowFinished().RemoveAllListeners();
        // Added before Show() below, so the finish is heard however soon it comes.
        box->OnShowFinished().AddListener([view, score, observer] {
            auto* me = view.Get();
            if (!me) {
                return;
            }
            foundation::SoundFXManager::Instance().PlayLibrarySound(SOUND_CATEGORY, SOUND_NAME);
            // Disposing this subscription breaks the link to the floating text, but the timer
            // inside PlayBoxAnimation runs on, which is why HidePanel disposes that one
            // separately.
            me->playboxAnimSubscription = me->PlayBoxAnimation().Subscribe({}, {}, [view, score, observer] {
                auto* inner = view.Get();
                if (!inner) {
                    return;
                }
                inner->showFLoatingTextSubscription = inner->ShowFloatingText(score).Subscribe({}, {}, [view, observer] {
                    if (auto* last = view.Get()) {
                        if (auto* description = last->descriptionAnimator.Get()) {
                            description->SetTrigger(SHOW_TRIGGER);
                        }
                    }
                    // Outside the check above, so the observer is served even if the view has gone
                    // in the meantime.
                    Deliver(observer);
                });
            });
        });
        if (auto* background = self.backgroundView.Get()) {
            background->Show();
        }
        box->Show();
    });
}

Observable<Unit> RecievedPointAnimationView::PlayBoxAnimation() {
    return Work(this, [](RecievedPointAnimationView& self, const Observer<Unit>& observer) {
        // Reset and Hide are still true from the last close. SetBool notifies only on a change, so
        // without clearing them here the next close would set true over true and neither listener
        // would react.
        if (auto* box = self.boxAnimator.Get()) {
            box->SetBool(RESET_PARAMETER, false);
        }
        if (auto* description = self.descriptionAnimator.Get()) {
            description->SetBool(HIDE_PARAMETER, false);
        }
        if (auto* box = self.boxAnimator.Get()) {
            box->SetTrigger(SHOW_TRIGGER);
        }
        // Completion comes from a timer, not from the pop itself. Its 260 ms just outlast the 0.25
        // s pop made by the builder, so a longer pop needs a longer timer here.
        self.playboxAnimTimeCounterSubscription =
            platform::rx::Timer(std::chrono::milliseconds(BOX_ANIMATION_MILLIS)).Subscribe({}, {}, [observer] { Deliver(observer); });
    });
}

// The builder's listener shrinks the box when the parameter turns true. Calling this again before
// PlayBoxAnimation has cleared it has no further effect.
void RecievedPointAnimationView::ResetBoxAnimation() {
    if (auto* box = boxAnimator.Get()) {
        box->SetBool(RESET_PARAMETER, true);
    }
}

Observable<Unit> RecievedPointAnimationView::ShowFloatingText(int score) {
    return Work(this, [score](RecievedPointAnimationView& self, const Observer<Unit>& observer) {
        auto* text = self.plusScoreText.Get();
        if (!text) {
            observer.OnError(std::make_exception_ptr(std::logic_error("the received-points popup has no floating text")));
            return;
        }
        Handle<RecievedPointAnimationView> view(&self);
        auto& object = text->GetSceneObject();
        object.SetActive(true);
        // The fade runs from the current alpha to 1, so the text has to be transparent before the
        // tween is made.
        self.SetPlusScoreAlpha(0);
        // A score of 50 reads "+50".
        text->SetText(RewardTextExtension::Format(PLUS_SCORE_FORMAT, {std::to_string(score)}));
        // If the view is gone, the getter answers with the end value, which leaves nothing to
        // animate.
        self.floatingTextFade = Tweens::To<float>([view] { return view ? view->PlusScoreAlpha() : 1.0f; },
                                                  [view](float a) { if (view) view->SetPlusScoreAlpha(a); }, 1.0f,
                                                  FLOATING_FADE_IN_SECONDS)
                                    .SetLink(object);
        Handle<platform::runtime::SceneObject> moving(&object);
        // The target is a local y, not a distance: from the -30 where the builder places the text
        // it climbs 50 units to 20. Only y is written, and x is read back on each step.
        self.floatingTextMove =
            Tweens::To<float>([moving] { return moving ? moving->LocalPosition().y : 0.0f; },
                              [moving](float y) {
                                  if (auto* o = moving.Get()) {
                                      o->SetLocalPosition({o->LocalPosition().x, y});
                                  }
                              },
                              FLOATING_RISE_Y, FLOATING_RISE_SECONDS)
                .SetLink(object)
                .OnComplete([view, observer] {
                    auto* me = view.Get();
                    if (!me) {
                        return;
                    }
                    // The fade-in takes as long as the rise, 0.3 s, so the text is about opaque by
                    // now. It stays for 0.2 s and fades for 0.5 s, which puts the delivery about 1
                    // s after the start.
                    me->floatingTextFaderSubscription =
                        platform::rx::Timer(std::chrono::milliseconds(FLOATING_WAIT_MILLIS)).Subscribe([view, observer](Unit) {
                            auto* inner = view.Get();
                            auto* label = inner ? inner->plusScoreText.Get() : nullptr;
                            if (!label) {
                                return;
                            }
                            // Reuses the field of the fade-in, so HidePanel has a single handle to
                            // kill whichever fade is current.
                            inner->floatingTextFade =
                                Tweens::To<float>([view] { return view ? view->PlusScoreAlpha() : 0.0f; },
                                                  [view](float a) { if (view) view->SetPlusScoreAlpha(a); }, 0.0f,
                                                  FLOATING_FADE_OUT_SECONDS)
                                    .SetLink(label->GetSceneObject())
                                    .OnComplete([view, observer] {
                                        if (auto* last = view.Get()) {
                                            // The text is back at rest before the delivery, so
                                            // whatever the observer starts next finds it ready.
                                            last->RestoreFloatingText();
                                        }
                                        Deliver(observer);
                                    });
                        });
                });
    });
}

Observable<Unit> RecievedPointAnimationView::HidePanel(bool isTween) {
    return Work(this, [isTween](RecievedPointAnimationView& self, const Observer<Unit>& observer) {
        auto* box = self.starBoxView.Get();
        // Without a star box there is no hide event to wait for, so an animated request also takes
        // the immediate path below and the stream still completes.
        if (isTween && box) {
            Handle<RecievedPointAnimationView> view(&self);
            box->OnHideFinished().RemoveAllListeners();
            box->OnHideFinished().AddListener([view, observer] {
                if (auto* me = view.Get()) {
                    if (auto* background = me->backgroundView.Get()) {
                        // The dim goes only after the box has finished hiding, so the card never
                        // closes over an undimmed screen.
                        background->Hide();
                    }
                    // Done after the hide, so the coin's jump back to its small size is not seen.
                    me->ResetBoxAnimation();
                }
                Deliver(observer);
            });
            box->Hide();
            if (auto* description = self.descriptionAnimator.Get()) {
                description->SetBool(HIDE_PARAMETER, true);
            }
            return;
        }
        // The chain may be at any step when this path runs, so each tween and each subscription is
        // stopped here. One left alive would carry on into the closed popup or the next opening.
        self.floatingTextMove.Kill(false);
        // The fades belong to the floating text too: a late one must not touch the next opening.
        self.floatingTextFade.Kill(false);
        self.floatingTextFaderSubscription.Dispose();
        self.playboxAnimSubscription.Dispose();
        self.showFLoatingTextSubscription.Dispose();
        self.playboxAnimTimeCounterSubscription.Dispose();
        // Has to follow the kills, or a live tween would move the text away again.
        self.RestoreFloatingText();
        if (box) {
            // Cleared before the box is hidden below, so no event from that hide can reach a
            // listener of this or an earlier opening.
            box->OnHideFinished().RemoveAllListeners();
            box->OnShowFinished().RemoveAllListeners();
        }
        if (auto* background = self.backgroundView.Get()) {
            background->Hide(true);
        }
        if (box) {
            box->Hide(true);
        }
        if (auto* description = self.descriptionAnimator.Get()) {
            description->SetBool(HIDE_PARAMETER, true);
        }
        self.ResetBoxAnimation();
        // On this path nothing is waited for: the stream completes inside Subscribe itself.
        Deliver(observer);
    });
}

void RecievedPointAnimationView::CreateSunshineTween() {
    auto* image = sunshineImage.Get();
    // A second active turn would write the same rotation as the first, so repeated calls change
    // nothing.
    if (!image || sunshineRotation.IsActive()) {
        return;
    }
    Handle<platform::runtime::SceneObject> sun(&image->GetSceneObject());
    // One turn ends at 360 degrees, which looks the same as 0, so with linear easing the endless
    // restarts join without a visible jump. From 0 that is 360 / 10 = 36 degrees per second.
    sunshineRotation = Tweens::To<float>([sun] { return sun ? sun->LocalRotation() : 0.0f; },
                                         [sun](float degrees) {
                                             if (auto* o = sun.Get()) {
                                                 o->SetLocalRotation(degrees);
                                             }
                                         },
                                         360.0f, SUNSHINE_TURN_SECONDS)
                           .SetEase(platform::tween::Ease::Linear)
                           .SetLoops(-1, platform::tween::LoopType::Restart)
                           .SetAutoKill(false)
                           .SetLink(image->GetSceneObject());
}

void RecievedPointAnimationView::StartTweenSunshine() { sunshineRotation.Play(); }

void RecievedPointAnimationView::StopTweenSunshine() { sunshineRotation.Pause(); }

// The colour is read back first, so only the alpha changes and the builder's text colour is kept.
void RecievedPointAnimationView::SetPlusScoreAlpha(float alpha) {
    if (auto* text = plusScoreText.Get()) {
        auto color = text->GetColor();
        color.a = alpha;
        text->SetColor(color);
    }
}

float RecievedPointAnimationView::PlusScoreAlpha() const {
    auto* text = plusScoreText.Get();
    return text ? text->GetColor().a : 0.0f;
}

// Alpha is left as it is, because ShowFloatingText sets it to 0 before each run.
void RecievedPointAnimationView::RestoreFloatingText() {
    if (auto* text = plusScoreText.Get()) {
        auto& object = text->GetSceneObject();
        object.SetLocalPosition(textOldPosition);
        object.SetActive(false);
    }
}

} // namespace points

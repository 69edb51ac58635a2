/*
 * Holds the timings, the scene handles and the running tweens of the received-points celebration.
 * Whoever builds the popup fills the public handles, Init then prepares the text's resting
 * position and the sunshine turn, and the streams work on both. Most handles may be empty and
 * their step is then skipped, but ShowPanel fails without starBoxView and ShowFloatingText fails
 * without plusScoreText.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tween/TweenHandle.h"

namespace platform::ui {
class Image;
class Text;
class UIView;
}

namespace points {

class AnimationStateMachine;

// The received-points celebration: the star box pops up with a sound, then "+N" rises and
// fades. Every stream does its work when subscribed, delivers one Unit and completes; ending a
// subscription does not stop the work.
class RecievedPointAnimationView : public platform::runtime::Component {
public:
    static constexpr const char* SOUND_CATEGORY = "General";
    static constexpr const char* SOUND_NAME = "get_point_sfx";
    static constexpr const char* PLUS_SCORE_FORMAT = "+{0}";
    // The builder's listeners compare against these same constants, so a name changed here stays
    // matched on both sides.
    static constexpr const char* RESET_PARAMETER = "Reset";
    static constexpr const char* HIDE_PARAMETER = "Hide";
    static constexpr const char* SHOW_TRIGGER = "Show";
    static constexpr int BOX_ANIMATION_MILLIS = 260;
    static constexpr float FLOATING_FADE_IN_SECONDS = 0.3f;
    static constexpr float FLOATING_RISE_Y = 20;
    static constexpr float FLOATING_RISE_SECONDS = 0.3f;
    // Counted from the end of the rise.
    static constexpr int FLOATING_WAIT_MILLIS = 200;
    static constexpr float FLOATING_FADE_OUT_SECONDS = 0.5f;
    static constexpr float SUNSHINE_TURN_SECONDS = 10;

    void Init();
    // Completes about 1.26 s after the box has finished showing: 260 ms for the pop, then 300 ms
    // rise, 200 ms wait and 500 ms fade-out.
    platform::rx::Observable<platform::rx::Unit> ShowPanel(int score);
    // True waits for the box's hide animation; false cuts short whatever is running.
    platform::rx::Observable<platform::rx::Unit> HidePanel(bool isTween);
    platform::rx::Observable<platform::rx::Unit> PlayBoxAnimation();
    void ResetBoxAnimation();
    platform::rx::Observable<platform::rx::Unit> ShowFloatingText(int score);
    void CreateSunshineTween();
    void StartTweenSunshine();
    void StopTweenSunshine();

    // Meaningful only after Init.
    platform::runtime::Vector2 TextOldPosition() const { return textOldPosition; }
    bool IsSunshinePlaying() const { return sunshineRotation.IsPlaying(); }

    // Scene settings.
    platform::runtime::Handle<platform::ui::UIView> starBoxView;
    platform::runtime::Handle<platform::ui::UIView> backgroundView;
    platform::runtime::Handle<platform::ui::UIView> descriptionView;
    platform::runtime::Handle<platform::ui::Text> plusScoreText;
    platform::runtime::Handle<platform::ui::Text> descriptionScoreText;
    platform::runtime::Handle<platform::ui::Image> sunshineImage;
    platform::runtime::Handle<AnimationStateMachine> boxAnimator;
    platform::runtime::Handle<AnimationStateMachine> descriptionAnimator;

private:
    void SetPlusScoreAlpha(float alpha);
    float PlusScoreAlpha() const;
    void RestoreFloatingText();

    platform::tween::TweenHandle sunshineRotation;
    platform::tween::TweenHandle floatingTextMove;
    // The fade-in first, later the fade-out.
    platform::tween::TweenHandle floatingTextFade;
    platform::runtime::Vector2 textOldPosition;
    platform::rx::Disposable floatingTextFaderSubscription;
    // This and the next subscription link the steps of ShowPanel; disposing them keeps a finished
    // step from starting its successor.
    platform::rx::Disposable playboxAnimSubscription;
    platform::rx::Disposable showFLoatingTextSubscription;
    platform::rx::Disposable playboxAnimTimeCounterSubscription;
    int showFinishedListener = 0;
    int hideFinishedListener = 0;
};

} // namespace points

/*
 * Builds one short sequence per character and inserts them, staggered, into a looping master
 * sequence. The master is returned paused, so nothing moves until the caller starts it.
 */
#include "foundation/overlay/LoadingTextAnimation.h"

#include "foundation/overlay/APILoadingView.h"
#include "platform/tween/CharacterAnimator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace foundation {

namespace tween = platform::tween;

tween::TweenHandle LoadingTextAnimation::Create(platform::ui::Text& text) {
    tween::Sequence& master = tween::Tweens::CreateSequence();
    tween::CharacterAnimator& animator = text.CharacterAnimator();
    const int first = text.FirstLineStart();
    const int last = text.FirstLineEnd();
    const int count = text.CharacterCount();
    for (int i = 0; i < count; ++i) {
        tween::Sequence& letter = tween::Tweens::CreateSequence();
        letter.Append(animator.OffsetTo(i, {0, APILoadingView::LETTER_RISE}, APILoadingView::LETTER_STEP_TIME)
                          .SetEase(tween::Ease::InOutCubic));
        // Join starts the scaling together with the rise, and the Append below waits for both: up
        // and growing from 0 to 0.2 s, bouncing back from 0.2 to 0.4 s.
        letter.Join(animator.ScaleTo(i, 1, APILoadingView::LETTER_STEP_TIME)
                        .From(0)
                        .SetEase(tween::Ease::OutBack, APILoadingView::LETTER_OVERSHOOT));
        letter.Append(animator.OffsetTo(i, {0, 0}, APILoadingView::LETTER_STEP_TIME).SetEase(tween::Ease::OutBounce));
        // In a ten-letter line letter 3 runs from 0.3 to 0.7 s and the last from 0.9 to 1.3 s, so
        // neighbours overlap.
        master.Insert(APILoadingView::LetterStartTime(i, first, last), letter);
    }
    master.SetLoops(-1, tween::LoopType::Yoyo);
    master.SetAutoKill(false);
    master.SetLink(text.GetSceneObject());
    master.Pause();
    return master;
}

} // namespace foundation

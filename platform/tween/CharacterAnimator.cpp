/*
 * Keeps the offset and scale of each character in a shared state and animates them through the
 * TweenManager. Direct setters and tweens both end in WriteOffset or WriteScale, which store the
 * value and then pass it to the text's setter. Tween callbacks hold the shared state rather than
 * the animator, so they stay valid after the animator is destroyed or moved.
 */
#include "platform/tween/CharacterAnimator.h"

#include "platform/runtime/Guard.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace platform::tween {

using runtime::Vector2;

// The value is stored before the setter runs, and also when there is no setter, so Offset reports
// it either way.
void CharacterAnimator::State::WriteOffset(int index, Vector2 offset) {
    if (!Has(index)) {
        return;
    }
    offsets[index] = offset;
    if (setOffset) {
        runtime::Guard::Run("character offset setter", [&] { setOffset(index, offset.x, offset.y); });
    }
}

void CharacterAnimator::State::WriteScale(int index, float scale) {
    if (!Has(index)) {
        return;
    }
    scales[index] = scale;
    if (setScale) {
        runtime::Guard::Run("character scale setter", [&] { setScale(index, scale); });
    }
}

CharacterAnimator::CharacterAnimator(int characterCount, OffsetSetter setOffset, ScaleSetter setScale)
    : state(std::make_shared<State>()) {
    state->setOffset = std::move(setOffset);
    state->setScale = std::move(setScale);
    SetCharacterCount(characterCount);
}

// Tweens may still hold the state, so the setters are cleared to keep them from calling into a
// text that may be gone. A moved-from animator has a null state, hence the check.
CharacterAnimator::~CharacterAnimator() {
    if (state) {
        state->setOffset = nullptr;
        state->setScale = nullptr;
    }
}

int CharacterAnimator::CharacterCount() const {
    return static_cast<int>(state->offsets.size());
}

// Both vectors always get the same size, which lets Has check only offsets. No setter is called
// here, and a negative count acts as 0. Running tweens go on writing to indices that still exist.
void CharacterAnimator::SetCharacterCount(int count) {
    size_t size = static_cast<size_t>(std::max(0, count));
    state->offsets.assign(size, Vector2{});
    state->scales.assign(size, 1.0f);
}

Vector2 CharacterAnimator::Offset(int index) const {
    return state->Has(index) ? state->offsets[index] : Vector2{};
}
float CharacterAnimator::Scale(int index) const {
    return state->Has(index) ? state->scales[index] : 1.0f;
}
void CharacterAnimator::SetOffset(int index, Vector2 offset) {
    state->WriteOffset(index, offset);
}
void CharacterAnimator::SetScale(int index, float scale) {
    state->WriteScale(index, scale);
}

PropertyTween<Vector2>& CharacterAnimator::OffsetTo(int index, Vector2 offset, float duration) {
    std::shared_ptr<State> shared = state;
    // Both callbacks check the index on every call because the count can shrink while the tween
    // runs.
    return TweenManager::Get().To<Vector2>(
        [shared, index] { return shared->Has(index) ? shared->offsets[index] : Vector2{}; },
        [shared, index](Vector2 value) { shared->WriteOffset(index, value); }, offset, duration);
}

PropertyTween<float>& CharacterAnimator::ScaleTo(int index, float scale, float duration) {
    std::shared_ptr<State> shared = state;
    return TweenManager::Get().To<float>(
        [shared, index] { return shared->Has(index) ? shared->scales[index] : 1.0f; },
        [shared, index](float value) { shared->WriteScale(index, value); }, scale, duration);
}

// Calls track at once for each character, in index order. With a delay of 0.05 and three
// characters, the tweens are inserted at 0, 0.05 and 0.1; with none, the sequence comes back
// empty.
Sequence& CharacterAnimator::Cascade(float delayPerCharacter,
                                     const std::function<TweenHandle(int index)>& track) {
    Sequence& sequence = TweenManager::Get().CreateSequence();
    for (int i = 0; i < CharacterCount(); ++i) {
        sequence.Insert(delayPerCharacter * static_cast<float>(i), track(i));
    }
    return sequence;
}

} // namespace platform::tween

#pragma once

#include "platform/runtime/Vector2.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::tween {

// Per-character offset and scale of a text, animated one character at a time. The text
// component hands in its character count and two setters; the animator keeps each character's
// current offset (0,0 at rest) and scale (1 at rest) and tweens them. Tweens may outlive the
// animator: once it is gone they still run but reach no setter. Out-of-range indices are ignored
// (the text may have become shorter).
class CharacterAnimator {
public:
    using OffsetSetter = std::function<void(int index, float dx, float dy)>;
    using ScaleSetter = std::function<void(int index, float scale)>;

    CharacterAnimator(int characterCount, OffsetSetter setOffset, ScaleSetter setScale);
    ~CharacterAnimator();
    CharacterAnimator(CharacterAnimator&&) = default;
    CharacterAnimator& operator=(CharacterAnimator&&) = default;

    int CharacterCount() const;
    // A new text: every character back at rest.
    void SetCharacterCount(int count);

    runtime::Vector2 Offset(int index) const;
    float Scale(int index) const;
    void SetOffset(int index, runtime::Vector2 offset);
    void SetScale(int index, float scale);

    PropertyTween<runtime::Vector2>& OffsetTo(int index, runtime::Vector2 offset, float duration);
    PropertyTween<float>& ScaleTo(int index, float scale, float duration);

    // One sequence holding track(i) for every character i, inserted at i * delayPerCharacter.
    Sequence& Cascade(float delayPerCharacter, const std::function<TweenHandle(int index)>& track);

private:
    struct State {
        std::vector<runtime::Vector2> offsets;
        std::vector<float> scales;
        OffsetSetter setOffset;
        ScaleSetter setScale;

        bool Has(int index) const { return index >= 0 && index < static_cast<int>(offsets.size()); }
        void WriteOffset(int index, runtime::Vector2 offset);
        void WriteScale(int index, float scale);
    };

    std::shared_ptr<State> state;
};

} // namespace platform::tween

#pragma once

#include "platform/tween/TweenManager.h"

namespace platform::tween {

// Entry points for creating tweens on the current runtime's clock:
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.25f).SetEase(Ease::OutBack);
class Tweens {
public:
    template <class T>
    static PropertyTween<T>& To(std::type_identity_t<std::function<T()>> getter,
                                std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return TweenManager::Get().To<T>(std::move(getter), std::move(setter), end, duration);
    }
    static Sequence& CreateSequence() { return TweenManager::Get().CreateSequence(); }
    static void KillAll(bool complete = false) { TweenManager::Get().KillAll(complete); }
    static size_t PlayingCount() { return TweenManager::Get().PlayingCount(); }
};

} // namespace platform::tween

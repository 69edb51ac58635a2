#pragma once

#include "platform/runtime/IFrameStage.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace platform::tween {

// Plays the tweens of one runtime in its tweens stage. Created on first use and owned by the
// runtime, so a fresh runtime starts with no tweens. Main thread only.
class TweenManager : public runtime::IFrameStage {
public:
    // The current runtime's manager; throws std::logic_error when no runtime exists.
    static TweenManager& Get();

    template <class T>
    PropertyTween<T>& To(std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto tween = std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), end, duration);
        PropertyTween<T>& added = *tween;
        tweens.push_back(std::move(tween));
        return added;
    }
    Sequence& CreateSequence();

    void KillAll(bool complete = false);
    // Tweens the manager drives that are playing (not paused, not complete, not killed), an
    // endless loop on a hidden linked object left out.
    size_t PlayingCount() const;
    // Of those, the ones that end by themselves: endless loops are left out.
    size_t EndingCount() const;

    void Tick(double scaledDelta, double unscaledDelta) override;
    bool IsIdle() const override { return PlayingCount() == 0; }
    bool LoopsOnly() const override { return PlayingCount() > 0 && EndingCount() == 0; }

private:
    std::vector<std::shared_ptr<Tween>> tweens;
};

} // namespace platform::tween

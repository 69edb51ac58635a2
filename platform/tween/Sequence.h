#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::tween {

// Tweens and callbacks placed on one timeline. Adding a tween moves it from the manager into the
// sequence, which then drives it; add tweens before the sequence first plays. The timeline
// itself is linear (SetEase does not apply to a sequence). Callbacks fire when the play head
// passes their time going forwards.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At the start time of the tween appended or inserted last.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

protected:
    double LoopDuration() const override { return duration; }
    void ApplyLocal(double from, double to) override;

private:
    struct Entry {
        double start = 0;
        double length = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    void Place(double at, const TweenHandle& handle);
    void AddEntry(Entry entry);

    std::vector<Entry> entries; // ordered by start; equal starts keep the order added
    double duration = 0;
    double lastStart = 0;
};

} // namespace platform::tween

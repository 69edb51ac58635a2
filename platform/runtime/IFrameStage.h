#pragma once

namespace platform::runtime {

// A system the frame loop ticks in a fixed stage (the tween library registers one for the
// tweens stage). Deltas are in seconds.
class IFrameStage {
public:
    virtual ~IFrameStage() = default;
    virtual void Tick(double scaledDelta, double unscaledDelta) = 0;
    // Nothing running that would change state in a later frame.
    virtual bool IsIdle() const = 0;
    // Running, but only what never ends (decorative loops): it may be shown at a lower rate.
    virtual bool LoopsOnly() const { return false; }
};

} // namespace platform::runtime

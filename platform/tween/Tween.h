#pragma once

#include "platform/runtime/Handle.h"
#include "platform/runtime/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"

#include <functional>
#include <memory>

namespace platform::tween {

// One animation on the frame clock: a property tween or a sequence. Tweens are owned by the
// TweenManager (or by the sequence they were added to); keep a TweenHandle to refer to one later.
// Setters return the tween for chaining. Every user callback runs guarded.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease value, float overshootValue = Easing::DEFAULT_OVERSHOOT);
    // Seconds before the tween starts (on its first play and on Restart); inside a sequence it
    // shifts the tween's place instead.
    Tween& SetDelay(float seconds);
    // Number of plays; -1 loops without end. Yoyo plays every second loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Destroying the object (or asking for its destruction) kills the tween, without completing it.
    Tween& SetLink(runtime::SceneObject& target);
    // true: runs on unscaled time, unaffected by the runtime's time scale.
    Tween& SetUpdate(bool unscaledTime);
    // false keeps a completed tween so that Restart can play it again (default: killed when complete).
    Tween& SetAutoKill(bool value);
    Tween& OnUpdate(std::function<void()> callback);
    // Runs once when the last loop ends (or on Kill(true)); never for infinite loops.
    Tween& OnComplete(std::function<void()> callback);

    // The controls act on tweens the manager plays; a tween inside a sequence follows its
    // sequence and ignores them (with a warning).
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start values and playing again from the beginning, delay included.
    void Restart();

    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return !killed && playing && !completed; }
    bool IsComplete() const { return completed; }
    bool IsNested() const { return nested; }
    float Delay() const { return static_cast<float>(delay); }
    int Loops() const { return loops; }
    // One loop, without the delay.
    float Duration() const { return static_cast<float>(LoopDuration()); }
    // All loops, without the delay; infinity for endless loops.
    double TotalDuration() const;

protected:
    Tween() = default;

    virtual double LoopDuration() const = 0;
    // Shows the state at local time `to` within one loop, arriving from local time `from`
    // (-1 when nothing of this pass has been shown yet).
    virtual void ApplyLocal(double from, double to) = 0;
    // Runs once, just before the tween is first shown (property tweens take their start value).
    virtual void Startup() {}

    Ease ease = Ease::OutCubic;
    float overshoot = Easing::DEFAULT_OVERSHOOT;

private:
    friend class Sequence;
    friend class TweenManager;

    // Moves to a position on the whole timeline, 0..TotalDuration().
    void GotoPosition(double position);
    void Rewind();
    // Manager-driven tweens only: advances by the frame's delta.
    void Advance(double scaledDelta, double unscaledDelta);
    bool LinkGone() const;
    // An endless loop whose linked object is hidden: nobody sees it, so it waits where it is
    // and asks for no frames until the object shows again.
    bool Resting() const;
    void Locate(double position, long long& loop, double& local) const;
    double LoopStart(long long loop) const;
    double LoopEnd(long long loop) const;
    bool WarnIfNested(const char* operation) const;

    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool playing = true;
    bool killed = false;
    bool completed = false;
    bool started = false;
    bool nested = false;
    bool linked = false;
    double elapsed = 0;
    double lastPosition = -1;
    runtime::Handle<runtime::SceneObject> link;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

} // namespace platform::tween

/*
 * Keeps a tween's clock and maps it onto loops. Advance adds frame time and takes off the delay,
 * GotoPosition splits the resulting position into a loop and a local time through Locate, and
 * ApplyLocal shows the step. A sequence calls GotoPosition on its children directly, bypassing the
 * clock. A lastPosition of -1 means nothing of the current run has been shown.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::tween {

using runtime::Guard;

namespace {
// Frame deltas summed in double land a hair short of round durations.
constexpr double END_EPSILON = 1e-6;
} // namespace

Tween& Tween::SetEase(Ease value, float overshootValue) {
    ease = value;
    overshoot = overshootValue;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Zero becomes one play, and every negative count becomes -1.
    loops = count < 0 ? -1 : std::max(1, count);
    loopType = type;
    return *this;
}

Tween& Tween::SetLink(runtime::SceneObject& target) {
    link = runtime::Handle<runtime::SceneObject>(&target);
    linked = true;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool value) {
    autoKill = value;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

double Tween::TotalDuration() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return LoopDuration() * loops;
}

bool Tween::WarnIfNested(const char* operation) const {
    if (nested) {
        runtime::Log::Warning(std::string("Tween ") + operation + " ignored: the tween is inside a sequence");
    }
    return nested;
}

// Completing jumps to the end first, so the setter, OnUpdate and OnComplete run while the tween
// still counts as active. The manager drops it on a later pass.
void Tween::Kill(bool complete) {
    if (killed || WarnIfNested("Kill")) {
        return;
    }
    if (complete && loops >= 0 && !completed) {
        GotoPosition(TotalDuration());
    }
    killed = true;
    playing = false;
}

void Tween::Pause() {
    if (!WarnIfNested("Pause")) {
        playing = false;
    }
}

void Tween::Play() {
    if (!WarnIfNested("Play")) {
        playing = true;
    }
}

void Tween::Restart() {
    if (killed || WarnIfNested("Restart")) {
        return;
    }
    Rewind();
    playing = true;
}

// Steps back within the current loop without calling OnUpdate. The started flag stays set, so a
// replay keeps the start value first read. Zero-length loops skip the step because Locate divides
// by the loop duration.
void Tween::Rewind() {
    if (lastPosition >= 0 && LoopDuration() > 0) {
        long long loop = 0;
        double local = 0;
        Locate(lastPosition, loop, local);
        ApplyLocal(local, 0);
    }
    lastPosition = -1;
    elapsed = 0;
    completed = false;
}

bool Tween::LinkGone() const {
    // The separate flag tells a tween that was never linked from one whose object has died.
    return linked && (!link.IsAlive() || link.IsPendingDestroy());
}

bool Tween::Resting() const {
    if (!linked || loops >= 0) return false;
    const runtime::SceneObject* object = link.Get();
    return object && !object->ActiveInHierarchy();
}

void Tween::Advance(double scaledDelta, double unscaledDelta) {
    if (killed || !playing || completed) {
        return;
    }
    elapsed += unscaled ? unscaledDelta : scaledDelta;
    if (elapsed < delay) {
        return;
    }
    double position = elapsed - delay;
    double total = TotalDuration();
    // Snaps to the exact end so that completion isn't put off by a frame. For endless loops the
    // total is infinite and this never holds.
    if (position >= total - END_EPSILON) {
        position = total;
    }
    GotoPosition(position);
    // Checks completed again because an OnComplete that calls Restart clears it, and the tween
    // must then live on.
    if (completed && autoKill) {
        killed = true;
    }
}

double Tween::LoopStart(long long loop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? LoopDuration() : 0;
}

double Tween::LoopEnd(long long loop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? 0 : LoopDuration();
}

void Tween::Locate(double position, long long& loop, double& local) const {
    double duration = LoopDuration();
    // Rounding down at the very end would give a loop past the last. Three loops of 2 s at
    // position 6 must yield loop 2, not 3.
    if (loops >= 0 && position >= TotalDuration()) {
        loop = loops - 1;
        local = LoopEnd(loop);
        return;
    }
    loop = static_cast<long long>(std::floor(position / duration));
    double into = position - static_cast<double>(loop) * duration;
    // Odd yoyo loops run backwards: with 2 s loops, position 2.5 is loop 1, 0.5 s in, so local
    // time 1.5.
    local = loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - into : into;
}

void Tween::GotoPosition(double position) {
    double total = TotalDuration();
    position = std::clamp(position, 0.0, total);
    if (position == lastPosition) {
        return;
    }
    if (!started) {
        started = true;
        Startup();
    }
    double duration = LoopDuration();
    if (duration <= 0) {
        ApplyLocal(lastPosition < 0 ? -1 : 0, 0);
    } else {
        long long loop = 0;
        double local = 0;
        Locate(position, loop, local);
        long long previousLoop = 0;
        double previousLocal = -1;
        if (lastPosition >= 0) {
            Locate(lastPosition, previousLoop, previousLocal);
        }
        // Loops skipped whole in one step aren't replayed. With 1 s restart loops, going from 0.5
        // to 3.2 applies 0.5 to 1, back to 0, then -1 to 0.2.
        if (loop > previousLoop) {
            // Finish the loop we were in, then enter the new one from its start.
            ApplyLocal(previousLocal, LoopEnd(previousLoop));
            if (loopType == LoopType::Restart) {
                ApplyLocal(duration, 0);
                // Entering from -1 lets sequence callbacks at time 0 fire again in each loop
                // entered.
                ApplyLocal(-1, local);
            } else {
                double start = LoopStart(loop);
                // Differs only when an odd number of yoyo loops was skipped, such as from loop 0
                // to loop 2.
                if (start != LoopEnd(previousLoop)) {
                    ApplyLocal(LoopEnd(previousLoop), start);
                }
                ApplyLocal(start, local);
            }
        } else {
            ApplyLocal(previousLocal, local);
        }
    }
    lastPosition = position;
    if (onUpdate) {
        Guard::Run("tween OnUpdate", onUpdate);
    }
    bool atEnd = loops >= 0 && position >= total;
    if (atEnd && !completed) {
        // Set before the callback, so a Kill(true) made inside it doesn't jump to the end again.
        completed = true;
        if (onComplete) {
            Guard::Run("tween OnComplete", onComplete);
        }
    } else if (!atEnd) {
        // Leaving the end re-arms OnComplete, so a child replayed by a looping sequence can
        // complete again.
        completed = false;
    }
}

} // namespace platform::tween

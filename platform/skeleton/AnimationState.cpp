/*
 * Turns elapsed time into a pose: SetAnimation resets the clocks and remembers the shown pose,
 * Update advances them, and PoseAt samples the animation and blends it with the remembered pose.
 * Completions are reported last, when pose and time are already up to date, so a handler can start
 * another animation.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/runtime/Log.h"
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace platform::skeleton {

AnimationState::AnimationState(std::shared_ptr<const FigureData> figureData)
    : figure(figureData ? std::move(figureData) : std::make_shared<const FigureData>()) {
    pose.SetToSetup(*figure);
}

bool AnimationState::CheckTrack(int track, const char* action) const {
    if (track >= 0 && track < TRACK_COUNT) return true;
    runtime::Log::Error("Figure \"" + figure->name + "\": cannot " + action + " track " + std::to_string(track) +
                        ", only track 0 plays");
    return false;
}

bool AnimationState::SetAnimation(int track, const std::string& name, bool loopAnimation) {
    if (!CheckTrack(track, "play on")) return false;
    const AnimationData* found = figure->FindAnimation(name);
    if (!found) {
        runtime::Log::Error("Figure \"" + figure->name + "\" has no animation \"" + name + "\"");
        return false;
    }
    // Must be taken before PoseAt below replaces the pose; starting a new animation in the middle
    // of a blend therefore continues from the blended pose.
    mixFrom = pose;
    mixTime = 0;
    mixDuration = figure->mixSeconds;
    animation = found;
    loop = loopAnimation;
    time = 0;
    completed = 0;
    ++generation;
    pose = PoseAt(0);
    return true;
}

const AnimationData* AnimationState::Current(int track) const { return track == 0 ? animation : nullptr; }

FigurePose AnimationState::PoseAt(double seconds) const {
    FigurePose target;
    if (!animation) {
        target.SetToSetup(*figure);
    } else {
        double duration = animation->duration;
        // With a duration of 2, second 5 samples a loop at 1 and a one-shot at 2, so a finished
        // one-shot holds its last pose.
        double local = loop ? std::fmod(seconds, duration) : std::min(seconds, duration);
        target.SetToAnimation(*figure, *animation, static_cast<float>(local));
    }
    // Also covers a mix time of zero, so the division below never has a zero divisor.
    if (mixTime >= mixDuration) return target;
    FigurePose blended = mixFrom;
    blended.BlendTowards(target, tween::Easing::Evaluate(tween::Ease::OutCubic, static_cast<float>(mixTime / mixDuration)));
    return blended;
}

bool AnimationState::Update(double seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!animation || !(seconds > 0)) return false;
    double duration = animation->duration;
    double previous = time;
    time += seconds;
    mixTime += seconds;
    FigurePose next = PoseAt(time);
    bool changed = !(next == pose);
    pose = std::move(next);

    // A loop completes once for every end of cycle passed, even several in one long frame.
    int cycles = 0;
    if (loop) {
        // With a duration of 2, going from 1.5 to 6.5 gives 3 - 0 = 3 completions.
        cycles = static_cast<int>(std::floor(time / duration) - std::floor(previous / duration));
    } else if (previous < duration && time >= duration) {
        cycles = 1;
    }
    // If a handler sets an animation, generation changes and the remaining cycles of the old one
    // are dropped.
    uint64_t playing = generation;
    for (int i = 0; i < cycles && generation == playing; ++i) {
        TrackCompletion completion{0, animation->name, loop, ++completed};
        // A copy: the handler may replace itself.
        if (auto handler = onComplete) handler(completion);
    }
    return changed;
}

} // namespace platform::skeleton

#pragma once

#include "platform/skeleton/FigureData.h"
#include "platform/skeleton/FigurePose.h"
#include "platform/skeleton/TrackCompletion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::skeleton {

// Plays a figure's animations on track 0 and keeps the pose they give. A new animation blends in
// over the figure's mix time from the pose shown when it was set. Main thread only.
class AnimationState {
public:
    static constexpr int TRACK_COUNT = 1;

    // Called for each completed cycle during Update, after the pose was updated; it may set
    // another animation.
    std::function<void(const TrackCompletion&)> onComplete;

    explicit AnimationState(std::shared_ptr<const FigureData> figure);

    // Plays the named animation from its start, looping or once. An unknown name or track is
    // logged and changes nothing; returns whether it was set.
    bool SetAnimation(int track, const std::string& name, bool loop);

    // Advances by `seconds`, poses the figure and reports the cycles completed; returns whether
    // the pose changed.
    bool Update(double seconds);

    const FigureData& Figure() const { return *figure; }
    const FigurePose& Pose() const { return pose; }
    // The animation on the track, or nullptr.
    const AnimationData* Current(int track = 0) const;
    bool IsLooping() const { return loop; }
    // Seconds since the animation was set.
    double TrackTime() const { return time; }
    // A one-shot that has not reached its end yet.
    bool IsPlayingOnce() const { return animation && !loop && time < animation->duration; }

private:
    bool CheckTrack(int track, const char* action) const;
    FigurePose PoseAt(double seconds) const;

    std::shared_ptr<const FigureData> figure;
    const AnimationData* animation = nullptr;
    bool loop = false;
    double time = 0;
    int completed = 0;
    uint64_t generation = 0; // changes with every SetAnimation
    FigurePose pose;
    FigurePose mixFrom;
    double mixTime = 0;
    double mixDuration = 0;
};

} // namespace platform::skeleton

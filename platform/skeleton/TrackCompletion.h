#pragma once

#include <string>

namespace platform::skeleton {

// One finished cycle of the animation on a track: every loop of a looping one, the single end
// of a one-shot.
struct TrackCompletion {
    int track = 0;
    std::string animation;
    bool loop = false;
    int cycle = 1; // 1 for the first completion since the animation was set
};

} // namespace platform::skeleton

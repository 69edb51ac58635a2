/*
 * Looks up a figure's bones, parts and animations by name and samples keyframe timelines. Lookups
 * scan linearly, and the first of several equal names wins.
 */
#include "platform/skeleton/FigureData.h"

#include "platform/tween/Easing.h"

#include <algorithm>

namespace platform::skeleton {

namespace {

template <class T> int IndexByName(const std::vector<T>& items, const std::string& name) {
    auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

std::array<float, 3> Timeline::Sample(float time) const {
    // A timeline without keys gives three zeros.
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().values;
    if (time >= keys.back().time) return keys.back().values;
    // The first key after `time`; keys are sorted, so the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    // The early returns leave only times strictly between the first and last key, so next has a
    // key before it. Of several keys at the same time, the last starts the segment.
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    float span = to.time - from.time;
    // The earlier key's ease shapes the segment: for keys at 1 and 3, time 1.5 enters the easing
    // as 0.25.
    float t = span > 0 ? tween::Easing::Evaluate(from.ease, (time - from.time) / span) : 1.0f;
    std::array<float, 3> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = from.values[i] + (to.values[i] - from.values[i]) * t;
    return values;
}

int FigureData::FindBone(const std::string& boneName) const { return IndexByName(bones, boneName); }

int FigureData::FindPart(const std::string& partName) const { return IndexByName(parts, partName); }

const AnimationData* FigureData::FindAnimation(const std::string& animationName) const {
    int index = IndexByName(animations, animationName);
    // Points into the animations vector, so it is valid only while that vector stays unchanged.
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

} // namespace platform::skeleton

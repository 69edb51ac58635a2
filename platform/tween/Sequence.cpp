/*
 * Builds a sorted timeline of child tweens and callbacks and plays it by moving each child to its
 * own position. Placing a child marks it nested, which makes its own controls refuse to act and
 * the manager drop it, while the entry shares ownership. Playback relies on each child's
 * lastPosition to skip those already where they should be.
 */
#include "platform/tween/Sequence.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace platform::tween {

using runtime::Log;

Sequence& Sequence::Append(const TweenHandle& tween) {
    Place(duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Place(lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    Place(std::max(0.0f, atSeconds), tween);
    return *this;
}

// Leaves lastStart alone, so a Join after an interval still lines up with the last placed tween.
Sequence& Sequence::AppendInterval(float seconds) {
    duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    double at = std::max(0.0f, atSeconds);
    AddEntry({at, 0, nullptr, std::move(callback)});
    duration = std::max(duration, at);
    return *this;
}

void Sequence::Place(double at, const TweenHandle& handle) {
    Tween* child = handle.Get();
    if (!child || !child->IsActive() || child->nested || child == this || child->started) {
        Log::Warning(
            "Sequence: a tween that is gone, already started or already in a sequence was not added");
        return;
    }
    // An endless child has infinite length, which would make the sequence's duration infinite too.
    if (child->loops < 0) {
        Log::Warning("Sequence: an endlessly looping tween plays one loop inside a sequence");
        child->loops = 1;
    }
    child->nested = true;
    // The delay moves into the entry's start and is cleared so it isn't counted twice. Placing a 1
    // s tween with a 0.5 s delay at 2 gives start 2.5 and end 3.5, while lastStart stays 2 for
    // Join.
    double start = at + child->delay;
    child->delay = 0;
    double length = child->TotalDuration();
    AddEntry({start, length, child->shared_from_this(), nullptr});
    duration = std::max(duration, start + length);
    lastStart = at;
}

void Sequence::AddEntry(Entry entry) {
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.start,
                               [](double start, const Entry& e) { return start < e.start; });
    entries.insert(at, std::move(entry));
}

void Sequence::ApplyLocal(double from, double to) {
    if (to >= from) {
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& entry = entries[i];
            if (entry.start > to) {
                break;
            }
            if (entry.callback) {
                // A callback at time 0 fires only when from is -1, at the beginning of a pass.
                if (from < entry.start) {
                    runtime::Guard::Run("sequence callback", entry.callback);
                }
                continue;
            }
            // Capping at the length lands a child exactly on its end when a long frame steps past
            // it.
            double position = std::min(to - entry.start, entry.length);
            if (position != entry.tween->lastPosition) {
                entry.tween->GotoPosition(position);
            }
        }
        return;
    }
    // Backwards (yoyo, rewind): later tweens first, so earlier ones set the final values.
    for (size_t i = entries.size(); i-- > 0;) {
        Entry& entry = entries[i];
        // Skips callbacks and children that were never shown, which have nothing to undo.
        if (!entry.tween || entry.tween->lastPosition < 0) {
            continue;
        }
        double position = std::clamp(to - entry.start, 0.0, entry.length);
        if (position != entry.tween->lastPosition) {
            entry.tween->GotoPosition(position);
        }
    }
}

} // namespace platform::tween

/*
 * Refers to a tween without keeping it alive. Each control locks the weak pointer for the length
 * of its call, so the tween outlives any callbacks it runs, and does nothing once the tween is
 * gone.
 */
#pragma once

#include "platform/tween/Tween.h"

#include <memory>

namespace platform::tween {

// Weak reference to a tween; empty once the tween has been killed and dropped.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : tween(tween.weak_from_this()) {}

    // The lock ends on return, so the pointer stays valid only while another owner holds the
    // tween.
    Tween* Get() const { return tween.lock().get(); }
    explicit operator bool() const { return IsActive(); }

    bool IsActive() const {
        auto t = tween.lock();
        return t && t->IsActive();
    }
    bool IsPlaying() const {
        auto t = tween.lock();
        return t && t->IsPlaying();
    }
    void Kill(bool complete = false) const {
        if (auto t = tween.lock()) {
            t->Kill(complete);
        }
    }
    void Pause() const {
        if (auto t = tween.lock()) {
            t->Pause();
        }
    }
    void Play() const {
        if (auto t = tween.lock()) {
            t->Play();
        }
    }
    void Restart() const {
        if (auto t = tween.lock()) {
            t->Restart();
        }
    }

private:
    std::weak_ptr<Tween> tween;
};

} // namespace platform::tween

#pragma once

#include "platform/sound/SoundClip.h"
#include "platform/sound/SoundMix.h"

namespace platform::sound {

// What actually makes (or records) the sound. The library has already found the clip and
// passes the mix in force, so a backend decides only how to honour it. Main thread only.
class ISoundBackend {
public:
    virtual ~ISoundBackend() = default;

    virtual const char* Name() const = 0;
    virtual void PlayEffect(const SoundClip& clip, const SoundMix& mix) = 0;
    // Replaces any music that is playing.
    virtual void PlayMusic(const SoundClip& clip, bool loop, const SoundMix& mix) = 0;
    virtual void StopMusic() = 0;
    // Applies a changed volume or mute to what is already playing.
    virtual void ApplyMix(const SoundMix& mix) = 0;
};

} // namespace platform::sound

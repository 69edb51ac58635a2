#pragma once

#include "platform/sound/ISoundBackend.h"
#include "platform/sound/SoundLog.h"

#include <memory>
#include <string>

namespace platform::sound {

// Plays through SDL2_mixer: effects as decoded chunks (cached per file), music streamed.
// The mixer is process-wide, so only one of these can be open at a time.
class MixerBackend : public ISoundBackend {
public:
    // Null, with the reason in error, when SDL audio or the mixer cannot open (no device).
    static std::unique_ptr<MixerBackend> TryOpen(LogHook log, std::string& error);
    ~MixerBackend() override;

    const char* Name() const override { return "SDL2_mixer"; }
    void PlayEffect(const SoundClip& clip, const SoundMix& mix) override;
    void PlayMusic(const SoundClip& clip, bool loop, const SoundMix& mix) override;
    void StopMusic() override;
    void ApplyMix(const SoundMix& mix) override;

private:
    struct State;
    explicit MixerBackend(LogHook log);

    LogHook log;
    std::unique_ptr<State> state;
};

} // namespace platform::sound

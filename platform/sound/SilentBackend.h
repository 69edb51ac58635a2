#pragma once

#include "platform/sound/ISoundBackend.h"
#include "platform/sound/SoundKind.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::sound {

// Plays nothing and remembers what it was asked to play: for tests, and for machines without
// an audio device.
class SilentBackend : public ISoundBackend {
public:
    struct PlayRecord {
        std::string category;
        std::string name;
        SoundKind kind = SoundKind::Effect;
        float volume = 1.0f; // the kind's volume setting at the time
        bool muted = false;  // the kind's mute at the time: nothing would be heard
        bool loop = false;
    };

    const char* Name() const override { return "silent"; }
    void PlayEffect(const SoundClip& clip, const SoundMix& mix) override;
    void PlayMusic(const SoundClip& clip, bool loop, const SoundMix& mix) override;
    void StopMusic() override;
    void ApplyMix(const SoundMix& mix) override { this->mix = mix; }

    const std::vector<PlayRecord>& Plays() const { return plays; }
    void ClearPlays() { plays.clear(); }
    // The music that would be playing now, if any.
    const std::optional<PlayRecord>& CurrentMusic() const { return currentMusic; }
    const SoundMix& Mix() const { return mix; }

private:
    std::vector<PlayRecord> plays;
    std::optional<PlayRecord> currentMusic;
    SoundMix mix;
};

} // namespace platform::sound

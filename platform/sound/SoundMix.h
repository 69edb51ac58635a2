#pragma once

namespace platform::sound {

// The library's switches, handed to the backend whenever one changes.
struct SoundMix {
    float musicVolume = 1.0f;   // 0..1
    float effectsVolume = 1.0f; // 0..1
    bool musicMuted = false;
    bool effectsMuted = false;

    float MusicLevel() const { return musicMuted ? 0.0f : musicVolume; }
    float EffectsLevel() const { return effectsMuted ? 0.0f : effectsVolume; }
};

} // namespace platform::sound

#include "platform/sound/SilentBackend.h"

namespace platform::sound {

void SilentBackend::PlayEffect(const SoundClip& clip, const SoundMix& mix) {
    this->mix = mix;
    plays.push_back(
        {clip.category, clip.name, SoundKind::Effect, mix.effectsVolume, mix.effectsMuted, false});
}

void SilentBackend::PlayMusic(const SoundClip& clip, bool loop, const SoundMix& mix) {
    this->mix = mix;
    plays.push_back({clip.category, clip.name, SoundKind::Music, mix.musicVolume, mix.musicMuted, loop});
    // A clip played once would end by itself; the record keeps it as the last music asked for.
    currentMusic = plays.back();
}

void SilentBackend::StopMusic() {
    currentMusic.reset();
}

} // namespace platform::sound

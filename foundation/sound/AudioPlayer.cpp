/*
 * Routes volume and playback to the music or effects side of the shared UI sound library, chosen
 * by the player's kind. Players of one kind therefore set the same library volume, and the last
 * call wins.
 */
#include "foundation/sound/AudioPlayer.h"

#include "foundation/sound/UISoundLibrary.h"

#include <algorithm>
#include <cmath>

namespace foundation {

using platform::sound::SoundKind;

void AudioPlayer::SetVolume(float value) {
    // NaN is caught first because std::clamp would hand it back unchanged.
    volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    auto& library = UISoundLibrary::Instance().Get();
    if (kind == SoundKind::Music) {
        library.SetMusicVolume(volume);
    } else {
        library.SetEffectsVolume(volume);
    }
}

bool AudioPlayer::Play(const std::string& category, const std::string& name, bool loop) {
    auto& library = UISoundLibrary::Instance().Get();
    // An effect ignores loop.
    return kind == SoundKind::Music ? library.PlayMusic(category, name, loop) : library.Play(category, name);
}

void AudioPlayer::Stop() {
    if (kind == SoundKind::Music) {
        UISoundLibrary::Instance().Get().StopMusic();
    }
}

} // namespace foundation

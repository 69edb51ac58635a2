#pragma once

#include "platform/runtime/Component.h"
#include "platform/sound/SoundKind.h"

#include <string>

namespace foundation {

// An audio player on a scene object: one channel of the UI sound library (music or effects)
// at the player's volume, 0..1.
class AudioPlayer : public platform::runtime::Component {
public:
    explicit AudioPlayer(platform::sound::SoundKind kind = platform::sound::SoundKind::Effect) : kind(kind) {}

    platform::sound::SoundKind Kind() const { return kind; }
    float Volume() const { return volume; }
    // Clamped to 0..1; applied to the channel at once.
    void SetVolume(float value);

    // Music replaces what plays (looping); an effect plays once. False when the clip is unknown.
    bool Play(const std::string& category, const std::string& name, bool loop = true);
    void Stop();

private:
    platform::sound::SoundKind kind;
    float volume = 1;
};

} // namespace foundation

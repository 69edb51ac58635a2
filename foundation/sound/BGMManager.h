#pragma once

#include "foundation/sound/SoundManager.h"
#include "platform/sound/SoundKind.h"

namespace foundation {

// The music switch. The app's code starts no music: the player plays what the scene gives it.
class BGMManager : public SoundManager<BGMManager> {
public:
    static constexpr const char* PREFERENCE_KEY = "isBGMOn";
    static constexpr platform::sound::SoundKind PLAYER_KIND = platform::sound::SoundKind::Music;

    using SoundManager<BGMManager>::SoundManager;

    // Volume 100 (on) or 0 (off), then the stored switch.
    void SetVolume(bool isON);
};

} // namespace foundation

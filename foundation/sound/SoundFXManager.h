#pragma once

#include "foundation/sound/SoundManager.h"
#include "platform/sound/SoundKind.h"

#include <string>

namespace foundation {

// The effects switch; it mutes or unmutes the whole UI sound library.
class SoundFXManager : public SoundManager<SoundFXManager> {
public:
    static constexpr const char* PREFERENCE_KEY = "isSoundFXOn";
    static constexpr platform::sound::SoundKind PLAYER_KIND = platform::sound::SoundKind::Effect;

    using SoundManager<SoundFXManager>::SoundManager;

    // Volume 100 or 0, the library unmuted or muted, then the stored switch.
    void SetVolume(bool isON);
    // Plays the library's sound; a muted library stays silent.
    void PlayLibrarySound(const std::string& databaseName, const std::string& soundName);
};

} // namespace foundation

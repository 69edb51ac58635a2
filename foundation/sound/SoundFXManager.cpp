#include "foundation/sound/SoundFXManager.h"

#include "foundation/database/PreferencesExtension.h"
#include "foundation/sound/UISoundLibrary.h"

namespace foundation {

void SoundFXManager::SetVolume(bool isON) {
    Volume.SetValue(isON ? MAX_VOLUME : 0);
    // Every interface sound; the music channel is the music player's, not the library's.
    UISoundLibrary::Instance().Get().SetEffectsMuted(!isON);
    PreferencesExtension::SetBool(PREFERENCE_KEY, isON);
}

void SoundFXManager::PlayLibrarySound(const std::string& databaseName, const std::string& soundName) {
    UISoundLibrary::Instance().Get().Play(databaseName, soundName);
}

} // namespace foundation

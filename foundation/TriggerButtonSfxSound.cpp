/*
 * Plays the sound named by DatabaseName and SoundName through the shared UISoundLibrary.
 */
#include "foundation/TriggerButtonSfxSound.h"

#include "foundation/UISoundLibrary.h"

namespace foundation {

void TriggerButtonSfxSound::PlaySFX() {
    UISoundLibrary::Instance().Get().Play(DatabaseName, SoundName);
}

} // namespace foundation

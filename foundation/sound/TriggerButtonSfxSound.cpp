/*
 * Looks the library up on each call, so one installed later is used.
 */
#include "foundation/sound/TriggerButtonSfxSound.h"

#include "foundation/sound/UISoundLibrary.h"

namespace foundation {

void TriggerButtonSfxSound::PlaySFX() {
    UISoundLibrary::Instance().Get().Play(DatabaseName, SoundName);
}

} // namespace foundation

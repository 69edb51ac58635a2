/*
 * Chooses the sound output at startup, falling back to a backend that only records, so callers
 * always get a usable object, never null.
 */
#include "platform/sound/OpenSoundBackend.h"

#include "platform/sound/MixerBackend.h"
#include "platform/sound/SilentBackend.h"

#include <string>

namespace platform::sound {

std::unique_ptr<ISoundBackend> OpenSoundBackend(LogHook log) {
    std::string error;
    if (std::unique_ptr<MixerBackend> mixer = MixerBackend::TryOpen(log, error)) return mixer;
    Log(log, "no audio output (" + error + "); sound is silent");
    return std::make_unique<SilentBackend>();
}

} // namespace platform::sound

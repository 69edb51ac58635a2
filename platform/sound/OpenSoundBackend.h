#pragma once

#include "platform/sound/ISoundBackend.h"
#include "platform/sound/SoundLog.h"

#include <memory>

namespace platform::sound {

// The backend that plays where it can: SDL2_mixer when an audio device opens, otherwise the
// silent backend, with one log line saying why. The mixer is process-wide, so a process calls
// this once and shares the result; a second call while the mixer is open gets the silent one.
std::unique_ptr<ISoundBackend> OpenSoundBackend(LogHook log = {});

} // namespace platform::sound

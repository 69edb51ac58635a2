/*
 * Tells effects from music in the silent backend's play records.
 */
#pragma once

namespace platform::sound {

enum class SoundKind { Effect, Music };

} // namespace platform::sound

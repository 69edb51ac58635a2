/*
 * Holds the one UI sound library, made on first use or put in by Install. The mutex guards the
 * pointer; calls on the returned library run outside it.
 */
#include "foundation/sound/UISoundLibrary.h"

#include "platform/runtime/Log.h"
#include "platform/sound/SilentBackend.h"

#ifndef APP_ASSETS_DIR
#define APP_ASSETS_DIR "assets"
#endif

namespace foundation {

std::filesystem::path UISoundLibrary::DefaultFolder() {
    return std::filesystem::path(APP_ASSETS_DIR) / "sounds";
}

platform::sound::SoundLibrary& UISoundLibrary::Get() {
    std::lock_guard guard(mutex);
    if (!library) {
        library = std::make_unique<platform::sound::SoundLibrary>(
            DefaultFolder(), std::make_unique<platform::sound::SilentBackend>(),
            [](const std::string& message) { platform::runtime::Log::Warning(message); });
    }
    return *library;
}

std::unique_ptr<platform::sound::SoundLibrary>
UISoundLibrary::Install(std::unique_ptr<platform::sound::SoundLibrary> replacement) {
    std::lock_guard guard(mutex);
    // The old library goes to the caller, so references from earlier Get calls last only as long
    // as the caller keeps it.
    std::swap(library, replacement);
    return replacement;
}

} // namespace foundation

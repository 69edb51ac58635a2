/*
 * Chooses the sound library for the run, silent or on a device, and installs it in the shared UI
 * sound library, which owns it from then on. Both ways get the same log callback.
 */
#include "app/AppSound.h"

#include "foundation/sound/UISoundLibrary.h"
#include "platform/runtime/Log.h"
#include "platform/sound/SilentBackend.h"
#include "platform/sound/SoundLibrary.h"

#include <memory>
#include <string>

namespace app {

namespace {

void LogSound(const std::string& message) {
    platform::runtime::Log::Warning("Sound: " + message);
}

} // namespace

void AppSound::Start(bool headless) {
    using platform::sound::SoundLibrary;
    const auto folder = foundation::UISoundLibrary::DefaultFolder();
    std::unique_ptr<SoundLibrary> library;
    if (headless) {
        platform::runtime::Log::Info("Sound: headless run; sound is silent");
        // The same folder is used with a silent backend, so callers need no headless case of their
        // own.
        library = std::make_unique<SoundLibrary>(folder, std::make_unique<platform::sound::SilentBackend>(), LogSound);
    } else {
        library = SoundLibrary::Open(folder, LogSound);
    }
    foundation::UISoundLibrary::Instance().Install(std::move(library));
}

void AppSound::Stop() {
    // Installing null takes the place of the library given at Start.
    foundation::UISoundLibrary::Instance().Install(nullptr);
}

} // namespace app

#pragma once

#include "foundation/providers/Singleton.h"
#include "platform/sound/SoundLibrary.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace foundation {

// The UI package's sound library, played by category and name. Until the app installs the
// real one (SDL2_mixer) it is a silent library over assets/sounds, so tests and tools never
// open an audio device.
class UISoundLibrary : public Singleton<UISoundLibrary> {
public:
    UISoundLibrary() = default;

    static std::filesystem::path DefaultFolder();

    platform::sound::SoundLibrary& Get();
    // Replaces the library; null puts a fresh silent one back on the next Get. Returns the old one.
    std::unique_ptr<platform::sound::SoundLibrary> Install(std::unique_ptr<platform::sound::SoundLibrary> library);

private:
    std::mutex mutex;
    std::unique_ptr<platform::sound::SoundLibrary> library;
};

} // namespace foundation

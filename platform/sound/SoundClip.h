#pragma once

#include <filesystem>
#include <string>

namespace platform::sound {

// One file of the library: <root>/<category>/<name>.wav or .ogg.
struct SoundClip {
    std::string category;
    std::string name;
    std::filesystem::path file;
};

} // namespace platform::sound

#pragma once

#include <filesystem>
#include <string>

namespace foundation {

// What the asset catalogue hands back for a key; the typed loads of ResourceManager are made
// from it (AssetTraits).
struct AssetData {
    std::string key;
    std::filesystem::path file;
    std::string bytes;
};

} // namespace foundation

#pragma once

#include <string>

namespace foundation {

// A text asset of the catalogue (the JSON lists of diary reasons, SOS topics, tutorials...).
struct TextAsset {
    std::string name; // the key it was loaded by
    std::string text; // the file's bytes, UTF-8
};

} // namespace foundation

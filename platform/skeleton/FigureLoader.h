#pragma once

#include "platform/skeleton/FigureData.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::skeleton {

// Reads figure files: JSON with "name", "size" [width, height], an optional "mix" (seconds),
// "bones" (parents first), "parts" (drawing order) and "animations" by name. Everything is
// checked as it is read: an unknown field, a bone or part that does not exist, a key outside
// its animation or out of order, a bad colour or path refuses the whole figure.
class FigureLoader {
public:
    // nullptr when the file cannot be read or is not a sound figure; the reason is logged and
    // put in *error.
    static std::shared_ptr<const FigureData> LoadFile(const std::string& path, std::string* error = nullptr);
    // The same from text; `source` names it in the messages.
    static std::shared_ptr<const FigureData> Parse(std::string_view json, const std::string& source,
                                                   std::string* error = nullptr);
};

} // namespace platform::skeleton

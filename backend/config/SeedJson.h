#pragma once

#include "platform/backend/Value.h"

#include <filesystem>
#include <map>
#include <string>

namespace backend::config {

// Seed files are plain JSON objects from document path to fields. Plain JSON types map to the
// document types (integers stay Int); two tagged objects carry the rest:
//   {"$timestamp": "2024-01-01T00:00:00+07:00"}  (also "...Z")   {"$ref": "users/u1"}
class SeedJson {
public:
    using Documents = std::map<std::string, platform::backend::ValueMap>;

    // Throws std::runtime_error naming the file on malformed text, a bad path or a bad tag.
    static Documents ReadDocuments(const std::filesystem::path& file);
    // "YYYY-MM-DDTHH:MM:SS" then "Z" or "+HH:MM"/"-HH:MM"; throws std::invalid_argument.
    static platform::backend::Timestamp ParseTimestamp(const std::string& text);
};

} // namespace backend::config

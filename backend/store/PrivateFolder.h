#pragma once

#include <filesystem>

namespace backend::store {

// Folders that hold the backend's files (the store, the session, the sign-in keys) are the
// owner's alone: mode 0700.
class PrivateFolder {
public:
    // Creates folder and each missing parent with mode 0700; folders that exist stay as they are.
    // Throws std::filesystem::filesystem_error.
    static void Create(const std::filesystem::path& folder);
    // Create, then narrows folder itself to 0700 where it exists looser: for a folder that holds
    // the backend's files and nothing else.
    static void Own(const std::filesystem::path& folder);
};

} // namespace backend::store

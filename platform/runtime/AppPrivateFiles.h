#pragma once

#include <filesystem>

namespace platform::runtime {

// The app's data is the user's alone: its folders are 0700 and its files 0600, whatever the
// umask. Each call throws std::filesystem::filesystem_error when it cannot.
class AppPrivateFiles {
public:
    // Creates folder and each missing parent with mode 0700, and narrows folder itself to 0700
    // where it is looser; folders above it that exist are left as they are.
    static void OwnFolder(const std::filesystem::path& folder);
    // Creates file, empty, with mode 0600 when missing, and narrows it to 0600 where it is looser,
    // before a library opens it with the mode of its own choosing.
    static void OwnFile(const std::filesystem::path& file);
};

} // namespace platform::runtime

#pragma once

#include <filesystem>
#include <string>

namespace platform::social {

// A stand-in provider's secret signing key: 32 bytes from the secure random source, made on
// first use and kept as <folder>/<name>.key with mode 0600. Never part of the code.
class SigningKey {
public:
    static constexpr std::size_t LENGTH = 32;

    // Reads the key, or creates it when absent; two processes racing here end with one key. A key
    // file that cannot be read or has the wrong size is logged and replaced by a new key.
    // Throws std::runtime_error when the file cannot be written.
    static std::string LoadOrCreate(const std::filesystem::path& folder, const std::string& name);
};

} // namespace platform::social

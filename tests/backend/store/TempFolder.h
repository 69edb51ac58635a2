#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh folder under the system temp dir, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path = std::filesystem::temp_directory_path() / ("store-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

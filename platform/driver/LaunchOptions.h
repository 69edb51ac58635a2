#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::driver {

// The app's command line:
//   app [--data DIR] [--frames N]                           a window (where a display exists)
//   app --headless --script FILE --shots DIR [--data DIR]   the headless driver
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    std::string scriptPath;
    std::string shotsFolder;
    std::string dataFolder;   // empty: the app's usual data folder
    int64_t frames = 0;       // window: quit after this many frames (0: run until closed)

    // nullopt with the reason in *error for an unknown or incomplete option.
    static std::optional<LaunchOptions> Parse(int argc, const char* const* argv, std::string* error = nullptr);
    static std::string Usage(const std::string& program);
};

} // namespace platform::driver

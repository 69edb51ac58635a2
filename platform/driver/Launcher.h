#pragma once

#include <functional>
#include <string>

namespace platform::runtime {
class Runtime;
}

namespace platform::driver {

// What the executable is: its title, the scenes it registers and the one it starts on; what it
// sets up before its scenes (told whether the run is headless) and releases as the run ends,
// after the runtime and the backend are gone.
struct AppDescription {
    std::string title;
    std::string startScene;
    std::function<void(runtime::Runtime& runtime)> registerScenes;
    std::function<void(bool headless)> start = nullptr;
    std::function<void()> shutdown = nullptr;
};

// The executable's main: parses the command line and runs the app in a window, or headless
// through a script, or explains how to get screenshots where no display exists. Exit codes:
// 0 done, 1 the app or the script failed, 2 a bad command line or script.
class Launcher {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_FAILED = 1;
    static constexpr int EXIT_USAGE = 2;

    static int Main(int argc, const char* const* argv, const AppDescription& app);
    // What the app prints where it cannot open a window.
    static std::string NoDisplayMessage();
};

} // namespace platform::driver

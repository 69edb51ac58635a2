#include "platform/driver/Launcher.h"

#include "platform/backend/Backend.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/driver/HeadlessScript.h"
#include "platform/driver/LaunchOptions.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/WindowHost.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/EventSystem.h"

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <exception>

namespace platform::driver {

namespace {

void Print(std::FILE* to, const std::string& text) {
    std::fputs(text.c_str(), to);
    std::fflush(to);
}

// Declared right after the runtime, so the backend's calls in flight finish and its workers stop
// while the runtime their results hop back to still stands, and before the process's exit
// clean-up (OpenSSL's among it) runs under a worker.
struct BackendShutdown {
    ~BackendShutdown() { backend::Backend::Uninstall(); }
};

// Declared before the runtime: the app's start hook runs first, its shutdown hook last.
struct AppLifetime {
    AppLifetime(const AppDescription& app, bool headless) : shutdown(app.shutdown) {
        if (app.start) app.start(headless);
    }
    ~AppLifetime() {
        if (shutdown) shutdown();
    }
    AppLifetime(const AppLifetime&) = delete;
    AppLifetime& operator=(const AppLifetime&) = delete;
    std::function<void()> shutdown;
};

// Loads the start scene on the virtual clock, before any window or script sees a frame.
bool LoadStartScene(runtime::Runtime& runtime, const AppDescription& app) {
    if (app.registerScenes) app.registerScenes(runtime);
    auto load = runtime.Scenes().LoadSceneAsync(app.startScene);
    for (int i = 0; i < HeadlessDriver::DEFAULT_SETTLE_FRAMES && !load->IsDone(); ++i) runtime.Step(1);
    if (!load->IsDone() || load->Failed()) {
        Print(stderr, "The start scene \"" + app.startScene + "\" did not load.\n");
        return false;
    }
    return true;
}

int RunHeadless(const LaunchOptions& options, const AppDescription& app) {
    std::string error;
    auto script = HeadlessScript::Load(options.scriptPath, &error);
    if (!script) {
        Print(stderr, "The script was not run: " + error + "\n");
        return Launcher::EXIT_USAGE;
    }
    AppLifetime lifetime(app, true);
    runtime::Runtime runtime;
    BackendShutdown backendShutdown;
    if (!options.dataFolder.empty()) runtime.App().SetDataFolder(options.dataFolder);
    ui::EventSystem events(runtime);
    render::SceneRenderer renderer;
    if (!LoadStartScene(runtime, app)) return Launcher::EXIT_FAILED;
    HeadlessDriver driver(runtime, events, renderer, options.shotsFolder);
    driver.SetScriptName(options.scriptPath);
    std::string failure;
    if (!driver.Run(*script, &failure)) {
        Print(stderr, "Script failed at " + failure + "\n");
        return Launcher::EXIT_FAILED;
    }
    Print(stdout, "Script " + options.scriptPath + " passed (" + std::to_string(script->Commands().size()) +
                      " commands); screenshots are in " + options.shotsFolder + "\n");
    return Launcher::EXIT_OK;
}

int RunWindow(const LaunchOptions& options, const AppDescription& app) {
    AppLifetime lifetime(app, false);
    runtime::Runtime runtime;
    BackendShutdown backendShutdown;
    if (!options.dataFolder.empty()) runtime.App().SetDataFolder(options.dataFolder);
    ui::EventSystem events(runtime);
    render::SceneRenderer renderer;
    if (!LoadStartScene(runtime, app)) return Launcher::EXIT_FAILED;
    try {
        render::Window window(app.title);
        render::WindowHost host(runtime, renderer, window);
        host.Run(options.frames);
    } catch (const std::exception& e) {
        Print(stderr, std::string("The window could not be opened: ") + e.what() + "\n");
        return Launcher::EXIT_FAILED;
    }
    return Launcher::EXIT_OK;
}

} // namespace

std::string Launcher::NoDisplayMessage() {
    return "No display was found (DISPLAY and WAYLAND_DISPLAY are not set, or the display cannot be opened),\n"
           "so the app window cannot open.\n"
           "To run the app without a display and get screenshots, give it a script:\n"
           "  ./run --headless --script FILE --shots DIR\n"
           "To see the window on a virtual display instead:\n"
           "  xvfb-run ./run\n";
}

namespace {

// Decoded pictures are megabytes each and come and go with the screens. glibc raises its mapping
// threshold after the first such block is freed and then carves the next ones from the heap,
// which keeps their pages after they are freed; a fixed threshold hands every one back.
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace

int Launcher::Main(int argc, const char* const* argv, const AppDescription& app) {
    KeepLargeBlocksMapped();
    std::string program = argc > 0 && argv[0] ? argv[0] : "app";
    std::string error;
    auto options = LaunchOptions::Parse(argc, argv, &error);
    if (!options) {
        Print(stderr, error + "\n" + LaunchOptions::Usage(program));
        return EXIT_USAGE;
    }
    if (options->help) {
        Print(stdout, LaunchOptions::Usage(program));
        return EXIT_OK;
    }
    try {
        if (options->headless) return RunHeadless(*options, app);
        if (!render::Window::HasDisplay()) {
            Print(stdout, NoDisplayMessage());
            return EXIT_OK;
        }
        return RunWindow(*options, app);
    } catch (const std::exception& e) {
        Print(stderr, std::string("The app stopped: ") + e.what() + "\n");
        return EXIT_FAILED;
    }
}

} // namespace platform::driver

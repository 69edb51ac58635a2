#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <cstdio>

using platform::runtime::Application;
using platform::runtime::Log;
using platform::runtime::Runtime;
using platform::runtime::Scene;

int main() {
    Runtime runtime;
    runtime.Scenes().RegisterScene("BootScene", [](Scene&) {});
    auto load = runtime.Scenes().LoadSceneAsync("BootScene");
    runtime.PumpUntilIdle(60);
    if (!load->IsDone() || runtime.Scenes().ActiveSceneName() != "BootScene") {
        Log::Error("The boot scene did not load");
        return 1;
    }
    if (!Application::HasDisplay()) {
        std::printf(
            "No display was found (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window "
            "can be opened.\n"
            "Screenshots will come from the headless mode: app --headless --script FILE --shots DIR\n");
        return 0;
    }
    std::printf("The boot scene loaded. The window is not part of this build yet.\n");
    return 0;
}

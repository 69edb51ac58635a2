#pragma once

namespace platform::runtime {
class Runtime;
}

namespace app {

constexpr const char* APP_TITLE = "Kind Companion";
constexpr const char* START_SCENE = "BootScene";

// Every scene of the app by name; the subsystems add theirs here.
void RegisterAppScenes(platform::runtime::Runtime& runtime);

} // namespace app

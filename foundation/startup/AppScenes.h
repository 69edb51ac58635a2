#pragma once

#include <string>

namespace platform::runtime {
class Runtime;
class Scene;
class SceneObject;
}

namespace foundation {

// The foundation's scenes: the boot scene that holds Main, and, until the login scene is built,
// a stand-in "LoginScene" with the sky and the app's title so that start-up can be watched.
class AppScenes {
public:
    static constexpr const char* BOOT_SCENE = "BootScene";
    static constexpr const char* LOGIN_SCENE = "LoginScene";
    static constexpr const char* APP_TITLE_KEY = "app_title";
    static constexpr const char* BOOT_STATUS_KEY = "boot_starting_text";
    // The boot scene's one view: the title and a line saying the app is starting.
    static constexpr const char* BOOT_VIEW_CATEGORY = "Boot";
    static constexpr const char* BOOT_VIEW_NAME = "Main";
    // Category of the placeholder's title view, for scripts and tests.
    static constexpr const char* VIEW_CATEGORY = "Startup";

    // A start that cannot go on: its screen under the boot view's category, its quit button.
    static constexpr const char* STOPPED_VIEW_NAME = "Stopped";
    static constexpr const char* QUIT_BUTTON_NAME = "QuitButton";

    // Registers BOOT_SCENE (its Main loads startUpScene) and the stand-in LOGIN_SCENE.
    static void Register(platform::runtime::Runtime& runtime, const std::string& startUpScene = LOGIN_SCENE);
    // Registers a BOOT_SCENE that starts nothing: the app's title over a card that says, in
    // texts the caller has localised, what is wrong and what to do, and a button that quits.
    static void RegisterStopped(platform::runtime::Runtime& runtime, const std::string& title,
                                const std::string& message, const std::string& quitLabel);

    static void BuildBootScene(platform::runtime::Scene& scene, const std::string& startUpScene);
    static void BuildStoppedBootScene(platform::runtime::Scene& scene, const std::string& title,
                                      const std::string& message, const std::string& quitLabel);
    static void BuildLoginScenePlaceholder(platform::runtime::Scene& scene);
    // The canvas every scene of the app has, tagged "MasterCanvas".
    static platform::runtime::SceneObject& BuildMasterCanvas(platform::runtime::Scene& scene);
};

} // namespace foundation

#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace foundation {

class SceneLoaderWithSplash;

// The loading screen's look: the sky, the two robots, the loading text and the progress bar, on
// a canvas drawn above every scene's own. Fills the loader's settings.
class SceneLoaderWithSplashBuilder {
public:
    static constexpr int SORT_ORDER = 1000;
    static constexpr const char* LOADING_TEXT_KEY = "splash_loading_text";
    static constexpr const char* BOY_ROBOT = "BoyRobot";
    static constexpr const char* GIRL_ROBOT = "GirlRobot";
    static constexpr const char* WAVE_ANIMATION = "Hello";

    // Builds the screen on root (which becomes a canvas) and hands its parts to loader.
    static void Build(platform::runtime::SceneObject& root, SceneLoaderWithSplash& loader);
};

} // namespace foundation

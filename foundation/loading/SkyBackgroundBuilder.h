#pragma once

#include <string>

namespace platform::runtime {
class SceneObject;
}

namespace foundation {

// The app's soft sky: the theme's top colour fading into its bottom colour, filling the parent.
// Drawn as thin horizontal bands (the image layer has flat fills only), fine enough that no step
// shows. Takes taps, so nothing behind a full-screen sky can be reached.
class SkyBackgroundBuilder {
public:
    static constexpr int BANDS = 48;

    static platform::runtime::SceneObject& Build(platform::runtime::SceneObject& parent, const std::string& name);
};

} // namespace foundation

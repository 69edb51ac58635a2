#pragma once

namespace platform::runtime {
class Runtime;
class Scene;
}

namespace home {

// The scene "HomeScene" as it stands until the home screen is built: the master canvas, the busy
// overlay, the navigation hub with the twelve panel rules, a graph with a node for each panel
// (their panels still empty) and a home card that greets the signed-in user by nickname.
class HomeSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "HomeScene";
    static constexpr const char* CATEGORY = "Home";
    static constexpr const char* HOME_CARD = "HomeCard";
    static constexpr const char* START_NODE = "Home/Home";

    static void Register(platform::runtime::Runtime& runtime);
    static void Build(platform::runtime::Scene& scene);
};

} // namespace home

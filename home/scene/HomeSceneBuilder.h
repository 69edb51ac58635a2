#pragma once

namespace platform::runtime {
class Runtime;
class Scene;
}

namespace home {

// The scene "HomeScene": the master canvas with the sky, the home card standing in for the home
// panel, the companion robot with its bubbles, the diary screen, the built sections (profile,
// settings, rewards, history) and the points popup, the navigation hub with the twelve panel
// rules and a graph with a node for each panel (those not built yet empty), and the root that
// starts them all.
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

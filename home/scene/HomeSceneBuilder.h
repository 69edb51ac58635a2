#pragma once

namespace platform::runtime {
class Runtime;
class Scene;
}

namespace home {

// The scene "HomeScene": the master canvas with the sky, the companion robot with its bubbles and
// prompts, the home panel, the navigation bars, the diary screen, every section between the bars,
// the news and points popups, the navigation hub with the twelve panel rules and their graph, and
// the root that starts them all.
class HomeSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "HomeScene";
    static constexpr const char* CATEGORY = "Home";
    static constexpr const char* SETTINGS_NODE = "Settings/Settings/Show";
    static constexpr const char* PROFILE_NODE = "Profile/Profile/Show";
    static constexpr const char* PROFILE_CARD_BUTTON = "UserCard";
    static constexpr const char* PROFILE_BACK_BUTTON = "ProfilePanelBack";
    static constexpr const char* START_NODE = "Home/Home";

    static void Register(platform::runtime::Runtime& runtime);
    static void Build(platform::runtime::Scene& scene);
};

} // namespace home

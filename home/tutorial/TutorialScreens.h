#pragma once

namespace platform::graph {
class Graph;
}
namespace platform::runtime {
class SceneObject;
}

namespace home {

class AllTutorialPanelView;
class TutorialsManager;

// The tutorials in the home scene: the manager with its slideshow template, and the settings'
// list of every tutorial on its own screen, reached by LIST_NODE.
class TutorialScreens {
public:
    static constexpr const char* CATEGORY = "Tutorial";
    static constexpr const char* PANEL = "TutorialsPanel";
    static constexpr const char* CLOSE_BUTTON = "TutorialsClose";
    static constexpr const char* BACKGROUND_BUTTON = "TutorialsBackground";
    static constexpr const char* LIST_PANEL = "TutorialListPanel";
    static constexpr const char* LIST_BACK_BUTTON = "TutorialListBack";
    // Entry i of the list is the button "Entry" + i.
    static constexpr const char* ENTRY_BUTTON = "Entry";
    static constexpr const char* LIST_NODE = "Settings/Tutorial/Show";
    static constexpr const char* SETTINGS_NODE = "Settings/Settings/Show";
    static constexpr float PAGE_WIDTH = 840;
    static constexpr float PAGE_HEIGHT = 1080;

    static TutorialsManager& BuildManager(platform::runtime::SceneObject& canvas);
    static AllTutorialPanelView& BuildList(platform::runtime::SceneObject& canvas, platform::graph::Graph& graph);
};

} // namespace home

#pragma once

#include <initializer_list>

namespace platform::graph {
class Graph;
}
namespace platform::runtime {
class SceneObject;
}

namespace home {

class BottomNavigationPanelView;
class FloatNavigationPanelVIew;
class TopNavigationPanelView;

// The home scene's three bars over its sections, and the graph's nodes their buttons lead to.
class NavigationBars {
public:
    static constexpr const char* CATEGORY = "NavBar";
    static constexpr const char* POINT_TEXT = "Point";
    static constexpr const char* HISTORY_BUTTON = "History";
    static constexpr const char* SOS_BUTTON = "SOS";
    static constexpr const char* MOOD_BUTTON = "Mood";
    static constexpr const char* STATS_TAB = "StatsTab";
    static constexpr const char* QUIZ_TAB = "QuizTab";
    static constexpr const char* HOME_TAB = "HomeTab";
    static constexpr const char* SETTINGS_TAB = "SettingsTab";
    static constexpr const char* REWARD_TAB = "RewardTab";
    static constexpr float BOTTOM_HEIGHT = 190;
    static constexpr float TOP_HEIGHT = 120;
    static constexpr const char* BAND = "SectionsBetweenBars";

    struct Bars {
        TopNavigationPanelView* top;
        BottomNavigationPanelView* bottom;
        FloatNavigationPanelVIew* floating;
    };
    static Bars Build(platform::runtime::SceneObject& canvas);
    // Moves the named children of canvas (the sections) into one band between the bars, drawn
    // over the floating mood button and under the top and bottom bars.
    static platform::runtime::SceneObject& FitSectionsBetweenBars(platform::runtime::SceneObject& canvas,
                                                                  std::initializer_list<const char*> sections);
    // After every section has added its nodes: the nodes the tabs name that no section made, the
    // sections that close only on their own node closed by every home-section node, and those
    // closing nodes (the back key's way out of a section's first screen) leading home.
    static void BuildGraph(platform::graph::Graph& graph);
};

} // namespace home

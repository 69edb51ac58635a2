#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace help {

class SOSSelectTopicView;

// The topic screen: the title, a scrolling list of topic cells (an emergency topic marked as a
// call), the close button, and the hotline card in the list's place for when there is no list.
class SOSTopicScreen {
public:
    static constexpr const char* SCREEN = "SOSSelectTopicPanel";
    static constexpr const char* CLOSE_BUTTON = "TopicClose";
    static constexpr const char* HOTLINES = "TopicHotlines";
    // Cells are buttons named CELL_PREFIX + the topic's id.
    static constexpr const char* CELL_PREFIX = "Topic";
    static constexpr float CELL_HEIGHT = 156;

    static SOSSelectTopicView& Build(platform::runtime::SceneObject& parent);
};

} // namespace help

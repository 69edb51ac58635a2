#pragma once

namespace platform::graph {
class Graph;
}
namespace platform::runtime {
class SceneObject;
}

namespace quiz {

class QuizPanelView;

// The quiz section in a scene: its screens as full-screen quiz views under parent (hidden) and
// their nodes in the scene's navigation graph. "Quiz/QuizTopicPanel/Open" opens the section and
// "Quiz/Close/Hide" closes it, showing again what lies under it. The scene's root calls Init of
// the returned view at its place in the order of the panels.
class QuizSectionBuilder {
public:
    static constexpr const char* TOPIC_SCREEN = "QuizTopicPanel";
    static constexpr const char* OPEN_NODE = "Quiz/QuizTopicPanel/Open";
    static constexpr const char* CLOSE_NODE = "Quiz/Close/Hide";
    // The topic screen's buttons, which the graph links.
    static constexpr const char* TOPIC_FORM_BUTTON = "TopicFormButton";
    static constexpr const char* TOPIC_CLOSE_BUTTON = "TopicClose";
    static constexpr const char* TOPIC_TEST_BUTTON = "TopicTestButton";
    static constexpr const char* TOPIC_CHAT_BUTTON = "TopicChatButton";

    static QuizPanelView& Build(platform::runtime::SceneObject& parent, platform::graph::Graph& graph);
};

} // namespace quiz

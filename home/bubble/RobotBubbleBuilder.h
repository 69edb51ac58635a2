#pragma once

#include "platform/runtime/Vector2.h"

namespace platform::runtime {
class SceneObject;
}

namespace home {

class ButtonTextBubbleView;
class TextBubbleView;

// The two bubbles' look: a white speech bubble with a tail pointing down at the robot, growing
// upwards from its bottom edge, in the robot's speaking face; and a pair of pill buttons for the
// two choices. Both start hidden; the robot view initialises them.
class RobotBubbleBuilder {
public:
    static constexpr const char* CATEGORY = "Robot";
    static constexpr const char* TEXT_BUBBLE = "TextBubble";
    static constexpr const char* CHOICE_BUBBLE = "ChoiceBubble";
    static constexpr const char* LEFT_BUTTON = "LeftChoice";
    static constexpr const char* RIGHT_BUTTON = "RightChoice";
    // The text's room in the bubble.
    static constexpr float TEXT_WIDTH = 760;
    static constexpr float FONT_SIZE = 38;

    // bottomCentre: where the tail's tip points, from the parent's centre.
    static TextBubbleView& BuildTextBubble(platform::runtime::SceneObject& parent, platform::runtime::Vector2 bottomCentre);
    static ButtonTextBubbleView& BuildChoiceBubble(platform::runtime::SceneObject& parent,
                                                   platform::runtime::Vector2 centre);
};

} // namespace home

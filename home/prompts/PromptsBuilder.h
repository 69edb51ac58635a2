#pragma once

namespace home {

class PersonalizeView;
class RobotView;

// The robot's eight prompts in the scene: each single-button prompt a tap target over the robot's
// figure with its halo at the figure's heart, the two-choice prompt an empty object (it speaks
// through the robot's choice bubble), all handed to the suggestion view.
class PromptsBuilder {
public:
    static constexpr const char* CATEGORY = "Prompt";
    static constexpr const char* EFFECT = "Effect";

    static void Build(RobotView& robot, PersonalizeView& personalize);
};

} // namespace home

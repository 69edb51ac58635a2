#pragma once

#include "platform/runtime/Vector2.h"

namespace platform::runtime {
class SceneObject;
}

namespace home {

class RobotView;

// The home robot's scene objects: the view that shows and hides the whole robot, both figures
// under the skeleton view (deactivated until a gender arrives), the invisible tap target over
// the figure, the speech bubble above the head and the choice bubble below the feet.
class RobotBuilder {
public:
    static constexpr const char* CATEGORY = "Robot";
    static constexpr const char* VIEW_NAME = "Robot";
    static constexpr const char* BONUS_BUTTON = "BonusButton";
    static constexpr platform::runtime::Vector2 FIGURE_SIZE{480, 720};

    // The robot fills parent; its figure's centre sits at figureCentre.
    static RobotView& Build(platform::runtime::SceneObject& parent, platform::runtime::Vector2 figureCentre);
};

} // namespace home

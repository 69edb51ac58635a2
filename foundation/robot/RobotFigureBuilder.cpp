/*
 * Makes a scene object for a robot and gives it the shared figure data from RobotFigures, looping
 * the resting animation; FigureOf finds the component again later.
 */
#include "foundation/robot/RobotFigureBuilder.h"

#include "foundation/robot/RobotFigures.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/skeleton/SkeletonFigure.h"

namespace foundation {

using platform::runtime::SceneObject;

SceneObject& RobotFigureBuilder::Build(SceneObject& parent, const std::string& name, foundation::BotGender gender,
                                       Vector2 anchoredPosition, Vector2 size) {
    SceneObject& root = parent.CreateChild(name);
    Theme::Place(root, size, anchoredPosition);
    auto& figure = root.AddComponent<platform::skeleton::SkeletonFigure>();
    figure.SetRaycastTarget(false);
    // The data is null when the figure file could not be read. The object and its component are
    // still returned then, with no figure or animation set.
    if (auto data = RobotFigures::Of(gender)) {
        figure.SetFigure(std::move(data));
        figure.SetAnimation(0, RESTING_ANIMATION, true);
    }
    return root;
}

platform::skeleton::SkeletonFigure* RobotFigureBuilder::FigureOf(SceneObject& robot) {
    return robot.GetComponent<platform::skeleton::SkeletonFigure>();
}

} // namespace foundation

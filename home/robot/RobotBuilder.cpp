/*
 * Assembles the robot's object tree in code and wires the parts into a RobotView. The root is
 * built inactive, filled with the figures, the tap target and the bubbles, and activated only when
 * the view's handles are set. The builder does not call RobotView::Init; the caller does that with
 * the returned reference.
 */
#include "home/robot/RobotBuilder.h"

#include "foundation/robot/RobotFigureBuilder.h"
#include "foundation/theme/Theme.h"
#include "home/bubble/ButtonTextBubbleView.h"
#include "home/bubble/RobotBubbleBuilder.h"
#include "home/bubble/TextBubbleView.h"
#include "home/robot/RobotSkeletonView.h"
#include "home/robot/RobotView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/skeleton/SkeletonFigure.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIView.h"

namespace home {

using foundation::Theme;
using platform::runtime::SceneObject;

RobotView& RobotBuilder::Build(SceneObject& parent, platform::runtime::Vector2 figureCentre) {
    SceneObject& robot = parent.CreateChild(VIEW_NAME);
    // Inactive until the view knows its parts: when first enabled it hides the robot at once.
    robot.SetActive(false);
    Theme::Stretch(robot);
    auto& view = robot.AddComponent<platform::ui::UIView>();
    view.SetCategoryAndName(CATEGORY, VIEW_NAME);
    view.SetShowAnimation(platform::ui::UIViewAnimation::FadeMove({0, -60}));
    view.SetHideAnimation(platform::ui::UIViewAnimation::FadeMove({0, -60}));

    SceneObject& figures = robot.CreateChild("Figures");
    Theme::Place(figures, FIGURE_SIZE, figureCentre);
    auto& skeleton = figures.AddComponent<RobotSkeletonView>();
    SceneObject& male = foundation::RobotFigureBuilder::Build(figures, "MaleFigure", foundation::BotGender::Male, {}, FIGURE_SIZE);
    SceneObject& female =
        foundation::RobotFigureBuilder::Build(figures, "FemaleFigure", foundation::BotGender::Female, {}, FIGURE_SIZE);
    // The skeleton view must exist before this call but picks no figure yet: SetFigures only
    // stores both and deactivates them.
    skeleton.SetFigures(*foundation::RobotFigureBuilder::FigureOf(male), *foundation::RobotFigureBuilder::FigureOf(female));

    // The tap target: the figure's box, drawn by nobody.
    SceneObject& bonus = robot.CreateChild(BONUS_BUTTON);
    // Slightly smaller than the figure's box: 480 x 720 gives a target of 384 x 612, with the same
    // centre.
    Theme::Place(bonus, {FIGURE_SIZE.x * 0.8f, FIGURE_SIZE.y * 0.85f}, figureCentre);
    bonus.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    auto& bonusButton = bonus.AddComponent<platform::ui::Button>();
    bonusButton.SetCategoryAndName(CATEGORY, BONUS_BUTTON);

    auto& robotView = robot.AddComponent<RobotView>();
    robotView.robotAnimatedView = &view;
    robotView.skeletonView = &skeleton;
    robotView.bonusButton = &bonusButton;
    // y grows upwards: a figure centred at y = 100 has its top at 100 + 360 = 460 and its bottom
    // at 100 - 360 = -260. Both bubbles are placed from these edges, so they follow the figure's
    // height.
    const float top = figureCentre.y + FIGURE_SIZE.y / 2;
    const float bottom = figureCentre.y - FIGURE_SIZE.y / 2;
    robotView.textBubbleView = &RobotBubbleBuilder::BuildTextBubble(robot, {0, top - Theme::SPACE_XL});
    // Half a button height is taken off as well as the gap, so a button centred on this point has
    // its upper edge SPACE_M below the feet.
    robotView.buttonTextBubbleView = &RobotBubbleBuilder::BuildChoiceBubble(
        robot, {0, bottom - Theme::SPACE_M - Theme::SECONDARY_BUTTON_HEIGHT / 2});
    // Activation leads to RobotView::OnEnable, which needs robotAnimatedView to be set by now.
    robot.SetActive(true);
    return robotView;
}

} // namespace home

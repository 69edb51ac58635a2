/*
 * Builds the idle bonus and the greeting under the canvas and wires the scene settings of their
 * views. It does not call Init on either view, so nothing reacts to the home states until the
 * caller does that with the returned references.
 */
#include "home/panel/HomePanelBuilder.h"

#include "foundation/localisation/LocalizeManager.h"
#include "foundation/theme/Theme.h"
#include "home/panel/GreetingView.h"
#include "home/panel/HomePanelView.h"
#include "home/robot/RobotView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace home {

using foundation::Theme;
using platform::runtime::SceneObject;

HomePanelBuilder::Views HomePanelBuilder::Build(SceneObject& canvas, RobotView& robot,
                                                platform::runtime::Vector2 bonusCentre) {
    // A round button; its halo, 2.5 times as wide at the pulse's height, stays on the screen.
    constexpr float BONUS_SIZE = Theme::PRIMARY_BUTTON_HEIGHT;
    SceneObject& panelObject = canvas.CreateChild(PANEL);
    Theme::Stretch(panelObject);
    SceneObject& bonus = panelObject.CreateChild(BONUS);
    // The halo and the button are children of this object, so placing or hiding it moves or hides
    // both.
    Theme::Place(bonus, {BONUS_SIZE, BONUS_SIZE}, bonusCentre);
    // The halo that pulses out from behind the button.
    SceneObject& effectObject = bonus.CreateChild(BONUS_EFFECT);
    Theme::Stretch(effectObject);
    auto& effect = effectObject.AddComponent<platform::ui::Image>();
    effect.SetColor(Theme::SECONDARY);
    // A radius of half the side turns the square image into a circle.
    effect.SetCornerRadius(BONUS_SIZE / 2);
    platform::ui::Button& button = Theme::PillButton(
        bonus, BONUS_BUTTON, CATEGORY, foundation::LocalizeManager::GetLocalize("home_idle_bonus_button"),
        Theme::ButtonRole::Primary, BONUS_SIZE);
    if (SceneObject* label = button.GetSceneObject().FindChild("Label")) {
        label->GetComponent<platform::ui::Text>()->SetFontSize(Theme::CAPTION_SIZE);
    }
    // HomePanelView switches this object on when the idle wait is over and off again after the
    // award.
    bonus.SetActive(false);

    auto& panel = panelObject.AddComponent<HomePanelView>();
    panel.effectToClick = &effect;
    panel.button = &button;
    panel.bonusObject = &bonus;

    SceneObject& greetingObject = canvas.CreateChild(GREETING);
    auto& greeting = greetingObject.AddComponent<GreetingView>();
    // Copied here once, so the robot's button must already be set when Build runs; GreetingView
    // adds its listener to it in Init.
    greeting.buttonClickBot = robot.bonusButton;
    return {panel, greeting};
}

} // namespace home

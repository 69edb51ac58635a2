/*
 * Combines the theme's builders with the quiz layout's placement to make advice screens and
 * buttons, all registered under the one category.
 */
#include "help/advice/AdviceLayout.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"

namespace help {

using foundation::Theme;
using platform::runtime::SceneObject;

platform::ui::UIView& AdviceLayout::Screen(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Stretch(object);
    // The background is the screen's first child, so content added later is drawn over it and gets
    // the taps first.
    quiz::QuizLayout::Fill(object, "Background", Theme::BACKGROUND_TOP).SetRaycastTarget(true);
    auto& view = object.AddComponent<platform::ui::UIView>();
    view.SetCategoryAndName(CATEGORY, name);
    return view;
}

platform::ui::Button& AdviceLayout::Pill(SceneObject& parent, const std::string& name, const std::string& label,
                                         Theme::ButtonRole role, float width, float x, float y) {
    platform::ui::Button& button = Theme::PillButton(parent, name, CATEGORY, label, role, width);
    // PillButton centres the button, so TopLeft places it anew and needs the full size again. This
    // choice must match the height in SetPillRole: a secondary pill 300 wide is 300 x 96.
    const float height = role == Theme::ButtonRole::Primary ? Theme::PRIMARY_BUTTON_HEIGHT : Theme::SECONDARY_BUTTON_HEIGHT;
    quiz::QuizLayout::TopLeft(button.GetSceneObject(), {width, height}, x, y);
    return button;
}

} // namespace help

/*
 * Creates the basic pieces of the quiz screens as children of a given parent and returns the
 * component the caller goes on to configure. Callers give positions as distances right and down
 * from the parent's top-left corner, and TopLeft turns these into rect settings for labels, boxes
 * and pills. Full-size pieces are stretched over the parent instead, and list areas are set by
 * their distances from its edges.
 */
#include "quiz/shell/QuizLayout.h"

#include "foundation/localisation/LocalizeManager.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace quiz {

using foundation::Theme;
using platform::runtime::SceneObject;
using platform::ui::RectTransform;

std::string QuizLayout::L(const char* key) { return foundation::LocalizeManager::GetLocalize(key); }

platform::ui::UIView& QuizLayout::Screen(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Stretch(object);
    // Fill turns raycasts off, so they are switched back on here; otherwise taps on empty parts of
    // the screen would not stop at the background. It is created before any content, which
    // therefore lies in front of it.
    Fill(object, "Background", Theme::BACKGROUND_TOP).SetRaycastTarget(true);
    auto& view = object.AddComponent<platform::ui::UIView>();
    view.SetCategoryAndName(CATEGORY, name);
    return view;
}

RectTransform& QuizLayout::TopLeft(SceneObject& object, Vector2 size, float x, float y) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    // The rect's y axis points up, so the downward distance is negated: x = 40, y = 160 becomes
    // (40, -160). With the pivot at the top left too, this places the object's corner, not its
    // centre.
    rect.SetAnchoredPosition({x, -y});
    return rect;
}

platform::ui::Text& QuizLayout::LeftLabel(SceneObject& parent, const std::string& name, const std::string& text, Role role,
                                         Vector2 size, float x, float y, Color color) {
    platform::ui::Text& label = Theme::Label(parent, name, text, role, size, {}, color);
    // Replaces the placement the theme gave the label, which was created with a default position.
    TopLeft(label.GetSceneObject(), size, x, y);
    label.SetAlignment(platform::ui::TextAlignment::Left);
    return label;
}

platform::ui::Image& QuizLayout::Box(SceneObject& parent, const std::string& name, Vector2 size, float x, float y,
                                    Color color, float radius) {
    SceneObject& object = parent.CreateChild(name);
    TopLeft(object, size, x, y);
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return image;
}

platform::ui::Image& QuizLayout::Fill(SceneObject& parent, const std::string& name, Color color, float radius) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Stretch(object);
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return image;
}

platform::ui::Button& QuizLayout::Pill(SceneObject& parent, const std::string& name, const std::string& label,
                                      Theme::ButtonRole role, float width, float x, float y) {
    platform::ui::Button& button = Theme::PillButton(parent, name, CATEGORY, label, role, width);
    // Any role other than Primary gets the secondary height. Callers that stack pills rely on the
    // same two constants for their spacing.
    const float height = role == Theme::ButtonRole::Primary ? Theme::PRIMARY_BUTTON_HEIGHT : Theme::SECONDARY_BUTTON_HEIGHT;
    TopLeft(button.GetSceneObject(), {width, height}, x, y);
    return button;
}

platform::ui::Button& QuizLayout::TapArea(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Stretch(object);
    // Fully transparent, yet still an image: it gives the button a surface to be hit on without
    // showing anything.
    object.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(CATEGORY, name);
    return button;
}

SceneObject& QuizLayout::ListArea(SceneObject& parent, const std::string& name, float top, float bottom) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the stretched anchors, so the far corner needs negative values.
    // With top = 372 and bottom = 0 the area runs from (M, 0) above the lower-left corner to (-M,
    // -372) from the upper-right one.
    rect.SetOffsetMin({M, bottom});
    rect.SetOffsetMax({-M, -top});
    object.AddComponent<platform::ui::RectMask>();
    SceneObject& content = object.CreateChild("Content");
    RectTransform::Of(content);
    // The scroll view moves the "Content" child while the outer object stays still and clips it,
    // so list cells belong under "Content".
    object.AddComponent<platform::ui::ScrollView>().SetContent(&RectTransform::Of(content));
    return object;
}

} // namespace quiz

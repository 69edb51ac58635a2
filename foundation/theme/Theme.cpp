/*
 * Builds the app's UI pieces as child objects whose components, sizes and colours are already set.
 * Panel and Dim fill their parent through Stretch, while cards, labels, dividers and buttons are
 * centred in it through Place. LineLabel adjusts what Label has made. PillButton assembles an
 * image, a button and a Label, then hands them to SetPillRole, which can be called again later to
 * switch the role.
 */
#include "foundation/theme/Theme.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace foundation {

using platform::runtime::SceneObject;
using platform::ui::RectTransform;

namespace {
// The shadow sits a little lower and wider than its card, faint: a hint of lift, not a bar.
constexpr float SHADOW_SPREAD = 4;
constexpr float SHADOW_DROP = 6;
} // namespace

float Theme::FontSize(TextRole role) {
    switch (role) {
    case TextRole::Display: return DISPLAY_SIZE;
    case TextRole::Title: return TITLE_SIZE;
    case TextRole::Heading: return HEADING_SIZE;
    case TextRole::Body: return BODY_SIZE;
    case TextRole::Caption: return CAPTION_SIZE;
    }
    // Reached only by a value outside the enum, which gets the body size.
    return BODY_SIZE;
}

const char* Theme::FontFamily(TextRole role) {
    switch (role) {
    case TextRole::Display:
    case TextRole::Title:
    case TextRole::Heading: return HEADING_FONT;
    case TextRole::Body:
    case TextRole::Caption: return BODY_FONT;
    }
    return BODY_FONT;
}

// Written as an exclusion: a role added to TextRole is bold unless it is named here, whereas
// FontSize and FontFamily would give it the body size and face.
bool Theme::FontBold(TextRole role) { return role != TextRole::Body && role != TextRole::Caption; }

RectTransform& Theme::Stretch(SceneObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    rect.Stretch();
    return rect;
}

RectTransform& Theme::Place(SceneObject& object, Vector2 size, Vector2 anchoredPosition) {
    RectTransform& rect = RectTransform::Of(object);
    // Both anchors meet in the parent's middle, so the size delta below is the object's whole size
    // and the position is an offset from that middle.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

platform::ui::UIView& Theme::Panel(SceneObject& parent, const std::string& name, const std::string& category) {
    SceneObject& object = parent.CreateChild(name);
    Stretch(object);
    auto& view = object.AddComponent<platform::ui::UIView>();
    // The view is registered under the object's own name, so a caller that renames one has to keep
    // the other in step.
    view.SetCategoryAndName(category, name);
    return view;
}

platform::ui::Image& Theme::Dim(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    Stretch(object);
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetColor({DIM.r, DIM.g, DIM.b, 0});
    image.SetRaycastTarget(true);
    return image;
}

platform::ui::Image& Theme::Card(SceneObject& parent, const std::string& name, Vector2 size, Vector2 anchoredPosition) {
    // The shadow is created before the card because earlier siblings are drawn first; the other
    // way round it would lie over the card.
    SceneObject& shadowObject = parent.CreateChild(name + "Shadow");
    // A 600 x 300 card at (0, 0) gets a 604 x 304 shadow at (0, -6). It shows 2 px at the left and
    // right and 8 px below, while its top edge stays 4 px under the card's.
    Place(shadowObject, {size.x + SHADOW_SPREAD, size.y + SHADOW_SPREAD},
          {anchoredPosition.x, anchoredPosition.y - SHADOW_DROP});
    auto& shadow = shadowObject.AddComponent<platform::ui::Image>();
    shadow.SetColor(CARD_SHADOW);
    // The shadow reaches half the spread past the card on each side, so its radius grows by that
    // half, 32 + 2 = 34, and the two curves run parallel.
    shadow.SetCornerRadius(CARD_RADIUS + SHADOW_SPREAD / 2);
    // The shadow is decoration and sticks out past the card, so it must not catch taps there.
    shadow.SetRaycastTarget(false);

    SceneObject& object = parent.CreateChild(name);
    Place(object, size, anchoredPosition);
    auto& card = object.AddComponent<platform::ui::Image>();
    card.SetColor(CARD);
    card.SetCornerRadius(CARD_RADIUS);
    return card;
}

platform::ui::Text& Theme::Label(SceneObject& parent, const std::string& name, const std::string& text, TextRole role,
                                 Vector2 size, Vector2 anchoredPosition, Color color) {
    SceneObject& object = parent.CreateChild(name);
    Place(object, size, anchoredPosition);
    auto& label = object.AddComponent<platform::ui::Text>();
    label.SetFontFamily(FontFamily(role));
    label.SetFontSize(FontSize(role));
    label.SetBold(FontBold(role));
    label.SetLineSpacing(LINE_HEIGHT);
    label.SetAlignment(platform::ui::TextAlignment::Center);
    label.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
    label.SetWrap(true);
    label.SetColor(color);
    label.SetText(text);
    return label;
}

// Starts from a complete Label and overrides two settings, so a change to Label's font, vertical
// alignment or line spacing reaches the single-line texts too.
platform::ui::Text& Theme::LineLabel(SceneObject& parent, const std::string& name, const std::string& text,
                                     TextRole role, Vector2 size, Vector2 anchoredPosition, Color color) {
    platform::ui::Text& label = Label(parent, name, text, role, size, anchoredPosition, color);
    label.SetAlignment(platform::ui::TextAlignment::Left);
    label.SetWrap(false);
    return label;
}

platform::ui::Image& Theme::Divider(SceneObject& parent, float width, Vector2 anchoredPosition) {
    SceneObject& object = parent.CreateChild("Divider");
    Place(object, {width, 2}, anchoredPosition);
    auto& line = object.AddComponent<platform::ui::Image>();
    line.SetColor(DIVIDER);
    return line;
}

// Restyles the object in place and keeps its width. The button, image and label are each looked up
// and skipped when absent, so a caller gets no sign that a part was not styled.
void Theme::SetPillRole(SceneObject& object, ButtonRole role) {
    const bool primary = role == ButtonRole::Primary;
    const float height = primary ? PRIMARY_BUTTON_HEIGHT : SECONDARY_BUTTON_HEIGHT;
    RectTransform& rect = RectTransform::Of(object);
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    // The primary action is what Enter in a form's last field presses.
    if (auto* button = object.GetComponent<platform::ui::Button>()) button->SetFormDefault(primary);
    if (auto* image = object.GetComponent<platform::ui::Image>()) {
        image->SetColor(primary ? PRIMARY : SECONDARY_BUTTON);
        // Half the height makes the ends full semicircles: 60 for a primary button of 120, 48 for
        // a secondary one of 96. Height and radius therefore have to change together.
        image->SetCornerRadius(height / 2);
    }
    // The label is found by the name PillButton gives it; under another name it would keep its old
    // height, colour and weight.
    if (SceneObject* labelObject = object.FindChild("Label")) {
        RectTransform& labelRect = RectTransform::Of(*labelObject);
        labelRect.SetSizeDelta({labelRect.SizeDelta().x, height});
        if (auto* text = labelObject->GetComponent<platform::ui::Text>()) {
            text->SetColor(primary ? ON_PRIMARY : PRIMARY);
            text->SetBold(primary);
        }
    }
}

platform::ui::Button& Theme::PillButton(SceneObject& parent, const std::string& name, const std::string& category,
                                        const std::string& label, ButtonRole role, float width,
                                        Vector2 anchoredPosition) {
    SceneObject& object = parent.CreateChild(name);
    // The primary height is provisional here and on the label; SetPillRole below sets the one that
    // fits the role.
    Place(object, {width, PRIMARY_BUTTON_HEIGHT}, anchoredPosition);
    object.AddComponent<platform::ui::Image>();
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(category, name);
    // The label leaves SPACE_M free at each end: a button 400 wide has a text box of 352. The body
    // role supplies the size of 38, and the next line swaps its face for the heading one.
    platform::ui::Text& text =
        Label(object, "Label", label, TextRole::Body, {width - 2 * SPACE_M, PRIMARY_BUTTON_HEIGHT}, {});
    text.SetFontFamily(HEADING_FONT);
    text.SetWrap(false);
    // Has to come last, since it styles only the components and the label child that already
    // exist.
    SetPillRole(object, role);
    return button;
}

} // namespace foundation

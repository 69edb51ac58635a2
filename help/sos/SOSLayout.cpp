/*
 * Builds the parts of the SOS screens through the quiz layout, the theme and the form-field
 * builder, with captions left empty, then attaches a SOSLocalizedText that fills each one by key.
 * Labels, pills and fields share the Localize helper for this, and the hotline and top-row buttons
 * are variants of Pill. No state is kept here: what is built hangs under the parent given, and the
 * references returned point into it.
 */
#include "help/sos/SOSLayout.h"

#include "accounts/registration/FormFieldBuilder.h"
#include "foundation/input/RegistField.h"
#include "help/sos/SOSLocalizedText.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"

namespace help {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = quiz::QuizLayout;

platform::ui::UIView& SOSLayout::Screen(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Stretch(object);
    Q::Fill(object, "Background", Theme::BACKGROUND_TOP).SetRaycastTarget(true);
    auto& view = object.AddComponent<platform::ui::UIView>();
    view.SetCategoryAndName(CATEGORY, name);
    // Starts hidden because enabling the section's root must not bring a screen up; the navigation
    // nodes do that by category and name.
    view.Hide(true);
    return view;
}

namespace {
// A null text or an empty key attaches nothing. The mark has to be chosen before number is moved
// away; without a number both stay empty and the text is a plain lookup of the key.
void Localize(platform::ui::Text* text, const std::string& key, SOSLayout::Number number = {}) {
    if (text && !key.empty()) {
        std::string mark = number ? "{number}" : "";
        SOSLocalizedText::Attach(*text, key, std::move(mark), std::move(number));
    }
}
platform::ui::Text* TextIn(SceneObject* object) { return object ? object->GetComponent<platform::ui::Text>() : nullptr; }
} // namespace

platform::ui::Text& SOSLayout::Label(SceneObject& parent, const std::string& name, const std::string& key, Role role,
                                     Vector2 size, float x, float y, Color color, Number number) {
    platform::ui::Text& text = Q::LeftLabel(parent, name, "", role, size, x, y, color);
    Localize(&text, key, std::move(number));
    return text;
}

platform::ui::Button& SOSLayout::Pill(SceneObject& parent, const std::string& name, const std::string& key,
                                      Theme::ButtonRole role, float width, float x, float y, Number number) {
    platform::ui::Button& button = Theme::PillButton(parent, name, CATEGORY, "", role, width);
    // PillButton is given only a width, so the height used for placing is derived from the role
    // here: the primary height for Primary, the secondary height for any other role.
    const float height = role == Theme::ButtonRole::Primary ? Theme::PRIMARY_BUTTON_HEIGHT : Theme::SECONDARY_BUTTON_HEIGHT;
    Q::TopLeft(button.GetSceneObject(), {width, height}, x, y);
    Localize(TextIn(button.GetSceneObject().FindChild("Label")), key, std::move(number));
    return button;
}

platform::ui::Button& SOSLayout::CallPill(SceneObject& parent, const std::string& name, const std::string& key,
                                          float width, float x, float y, Number number) {
    platform::ui::Button& button = Pill(parent, name, key, Theme::ButtonRole::Primary, width, x, y, std::move(number));
    // Overrides the primary colour the theme gave; the pill's Image has to sit on the button's own
    // object.
    button.GetSceneObject().GetComponent<platform::ui::Image>()->SetColor(Theme::DANGER);
    return button;
}

// With name "Phone" and keyName "sos_phone" the block is "PhoneBlock" and the texts come from
// "sos_phone_label", "sos_phone_error" and "sos_phone_placeholder". A part the builder did not
// supply is passed over, so its text is simply not localised.
foundation::RegistField& SOSLayout::Field(SceneObject& parent, const std::string& name, const std::string& keyName,
                                          float fieldHeight, std::size_t limit) {
    accounts::FormFieldBuilder::Spec spec;
    spec.blockName = name + "Block";
    spec.fieldName = name;
    spec.category = CATEGORY;
    spec.width = COLUMN;
    spec.fieldHeight = fieldHeight;
    spec.textInset = Theme::SPACE_M;
    spec.characterLimit = limit;
    foundation::RegistField& field = accounts::FormFieldBuilder::Build(parent, spec, {}).registField;
    Localize(TextIn(field.GetSceneObject().FindChild("Label")), keyName + "_label");
    Localize(field.errorText.Get(), keyName + "_error");
    if (field.inputField) {
        Localize(field.inputField->Placeholder(), keyName + "_placeholder");
    }
    return field;
}

// Asks the same builder that Field uses, so a caller's offsets stay in step with the blocks it
// builds.
float SOSLayout::FieldHeight(float fieldHeight) { return accounts::FormFieldBuilder::BlockHeight(fieldHeight); }

platform::ui::RichInputField* SOSLayout::Input(const platform::runtime::Handle<foundation::RegistField>& field) {
    return field ? field->inputField.Get() : nullptr;
}

std::string SOSLayout::TextOf(const platform::runtime::Handle<foundation::RegistField>& field) {
    auto* input = Input(field);
    return input ? input->GetText() : std::string();
}

platform::ui::Button& SOSLayout::BackButton(SceneObject& screen, const std::string& name) {
    return Pill(screen, name, "sos_back_button", Theme::ButtonRole::Secondary, TOP_BUTTON_WIDTH, M, M);
}

platform::ui::Button& SOSLayout::CloseButton(SceneObject& screen, const std::string& name) {
    // The left edge is set so that the right edge, 220 further on, ends M short of the canvas
    // width, mirroring the back button.
    return Pill(screen, name, "sos_close_button", Theme::ButtonRole::Secondary, TOP_BUTTON_WIDTH, W - M - TOP_BUTTON_WIDTH, M);
}

SceneObject& SOSLayout::Card(SceneObject& parent, const std::string& name, Vector2 size, float x, float y) {
    return Q::Box(parent, name, size, x, y, Theme::CARD, Theme::CARD_RADIUS).GetSceneObject();
}

} // namespace help

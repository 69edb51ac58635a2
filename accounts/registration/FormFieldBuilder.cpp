/*
 * Lays out one form block from top to bottom: caption, input field with a tap area over it, error
 * line. The field starts disabled, and the tap area is what leads to input or, for a picker, to
 * the caller's own action. The returned references let the form read the field, switch its error
 * line and listen to the tap area.
 */
#include "accounts/registration/FormFieldBuilder.h"

#include "foundation/input/InputFieldTouchArea.h"
#include "foundation/input/RegistField.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

namespace accounts {

using foundation::Theme;
using platform::runtime::SceneObject;

FormFieldBuilder::Field FormFieldBuilder::Build(SceneObject& parent, const Spec& spec,
                                                Theme::Vector2 centre) {
    const float blockHeight = BlockHeight(spec.fieldHeight);
    SceneObject& block = parent.CreateChild(spec.blockName);
    Theme::Place(block, {spec.width, blockHeight}, centre);
    auto& registField = block.AddComponent<foundation::RegistField>();
    // The running lower edge of what is placed so far, measured from the block's centre. Each part
    // is centred half its height below it. After the caption, the field and two gaps it stands
    // ERROR_HEIGHT (44) above the block's bottom, just the room the error line needs, so a part
    // added here must be added to BlockHeight too.
    float y = blockHeight / 2;
    Theme::LineLabel(block, "Label", spec.label, Theme::TextRole::Caption, {spec.width, LABEL_HEIGHT},
                     {0, y - LABEL_HEIGHT / 2}, Theme::TEXT_SECONDARY);
    y -= LABEL_HEIGHT + Theme::SPACE_XS;

    SceneObject& fieldObject = block.CreateChild(spec.fieldName);
    Theme::Place(fieldObject, {spec.width, spec.fieldHeight}, {0, y - spec.fieldHeight / 2});
    auto& fill = fieldObject.AddComponent<platform::ui::Image>();
    fill.SetColor(FIELD_FILL);
    fill.SetCornerRadius(Theme::SPACE_M);
    auto& field = fieldObject.AddComponent<platform::ui::RichInputField>();
    field.SetCharacterLimit(static_cast<int>(spec.characterLimit));
    field.SetContentType(spec.isPassword ? platform::ui::InputContentType::Password
                                         : platform::ui::InputContentType::Standard);
    const Theme::Vector2 textSize{spec.width - 2 * spec.textInset, spec.fieldHeight};
    platform::ui::Text& text =
        Theme::LineLabel(fieldObject, "Text", "", Theme::TextRole::Body, textSize, {}, Theme::TEXT_PRIMARY);
    platform::ui::Text& placeholder =
        Theme::LineLabel(fieldObject, "Placeholder", spec.placeholder, Theme::TextRole::Body, textSize, {},
                         Theme::TEXT_DISABLED);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    // The field takes input after a tap on its area, a button a script can tap by name.
    field.SetEnabled(false);
    SceneObject& areaObject = fieldObject.CreateChild("TouchArea");
    Theme::Stretch(areaObject);
    // Off while its components are added, and on again once the button and field are wired.
    areaObject.SetActive(false);
    areaObject.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    auto& areaButton = areaObject.AddComponent<platform::ui::Button>();
    areaButton.SetCategoryAndName(spec.category, spec.fieldName);
    // Without this component nothing here links a tap to the field, so the caller attaches its own
    // listener to the returned button.
    if (spec.isTyped) {
        auto& touchArea = areaObject.AddComponent<foundation::InputFieldTouchArea>();
        touchArea.button = &areaButton;
        touchArea.field = &field;
    }
    areaObject.SetActive(true);
    y -= spec.fieldHeight + Theme::SPACE_XS;

    platform::ui::Text& error =
        Theme::LineLabel(block, "Error", spec.error, Theme::TextRole::Caption, {spec.width, ERROR_HEIGHT},
                         {0, y - ERROR_HEIGHT / 2}, Theme::DANGER);
    registField.inputField = &field;
    registField.errorText = &error;
    // The argument says whether the value is valid, so true hides the line.
    registField.ShowErrorText(true);
    return {registField, areaButton};
}

} // namespace accounts

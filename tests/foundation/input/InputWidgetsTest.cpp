/*
 * Exercises the small input helpers one at a time in a bare scene: the error line, the emptiness
 * and clearing helpers, the tap area that opens a field for editing, and the check mark and
 * drop-down item. Most checks call a widget and read back the state of the scene objects it
 * controls. The touch area is the one with an order to keep, as its button and field must be set
 * before its object is first enabled.
 */
#include "foundation/input/CheckMark.h"
#include "foundation/input/DropDownItemView.h"
#include "foundation/input/InputFieldTouchArea.h"
#include "foundation/input/InputfieldExtension.h"
#include "foundation/input/RegistField.h"
#include "foundation/input/TextFieldExtension.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::runtime::SceneObject;
using platform::ui::RichInputField;

// All objects hang below one root, and a test connects the members of its widgets by hand.
class InputWidgetsTest : public ::testing::Test {
protected:
    // Makes a field with its own object below root. The text is set before a test adds listeners,
    // so they do not hear of it.
    RichInputField& Field(const std::string& name, const std::string& text = "") {
        auto& field = root.CreateChild(name).AddComponent<RichInputField>();
        field.SetText(text);
        return field;
    }

    platform::runtime::Runtime runtime;
    // Initialised from runtime, so runtime has to stay declared before it.
    SceneObject& root = runtime.CreateObject("Form");
};

TEST_F(InputWidgetsTest, ErrorLineShowsOnlyForAnInvalidValue) {
    SceneObject& object = root.CreateChild("EmailField");
    auto& registField = object.AddComponent<foundation::RegistField>();
    registField.inputField = &object.CreateChild("Input").AddComponent<RichInputField>();
    SceneObject& line = object.CreateChild("Error");
    registField.errorText = &line.AddComponent<platform::ui::Text>();

    // The argument says whether the value is valid, not whether to show the line: false shows it
    // and true hides it.
    registField.ShowErrorText(false);
    EXPECT_TRUE(line.ActiveSelf());
    registField.ShowErrorText(true);
    EXPECT_FALSE(line.ActiveSelf());
    // Without an error line nothing breaks.
    foundation::RegistField& bare = root.CreateChild("Bare").AddComponent<foundation::RegistField>();
    // Neither errorText nor inputField is set here, and the call must simply do nothing.
    bare.ShowErrorText(false);
}

TEST_F(InputWidgetsTest, EmptinessAndClearing) {
    RichInputField& filled = Field("Filled", "สมชาย");
    RichInputField& empty = Field("Empty");
    EXPECT_FALSE(foundation::TextFieldExtension::IsEmpty(&filled));
    EXPECT_TRUE(foundation::TextFieldExtension::IsEmpty(&empty));
    // No field at all counts as empty, the same as a field without text.
    EXPECT_TRUE(foundation::TextFieldExtension::IsEmpty(nullptr));
    // A list is empty as soon as one of its fields is: the filled and the empty one together give
    // true. A list with no fields has none that is empty and gives false.
    EXPECT_TRUE(foundation::TextFieldExtension::IsEmpty(std::vector<RichInputField*>{&filled, &empty}));
    EXPECT_FALSE(foundation::TextFieldExtension::IsEmpty(std::vector<RichInputField*>{&filled}));
    EXPECT_FALSE(foundation::TextFieldExtension::IsEmpty(std::vector<RichInputField*>{}));

    std::vector<std::string> changes;
    // Added after the text was set, so the single change recorded is the one made by Clear.
    filled.OnValueChanged().AddListener([&changes](const std::string& value) { changes.push_back(value); });
    foundation::TextFieldExtension::Clear(filled);
    EXPECT_EQ(filled.GetText(), "");
    EXPECT_EQ(changes, std::vector<std::string>{""});   // the form's handlers hear of it

    auto& plain = root.CreateChild("Plain").AddComponent<platform::ui::InputField>();
    plain.SetText("x");
    // The filled field alone would give false; the null entry counts as an empty field and turns
    // the answer to true.
    EXPECT_TRUE(foundation::InputfieldExtension::IsEmpty(std::vector<platform::ui::InputField*>{&plain, nullptr}));
    EXPECT_FALSE(foundation::InputfieldExtension::IsEmpty(std::vector<platform::ui::InputField*>{}));
    foundation::InputfieldExtension::Clear(plain);
    EXPECT_TRUE(foundation::InputfieldExtension::IsEmpty(&plain));
}

TEST_F(InputWidgetsTest, TouchAreaHandsEditingToTheFieldAndBack) {
    SceneObject& object = root.CreateChild("Area");
    RichInputField& field = Field("Note");
    // The field starts disabled and the button takes the tap first; the touch area swaps the two.
    field.SetEnabled(false);
    auto& button = object.AddComponent<platform::ui::Button>();
    // Switched off while the component is added and its members are set. On an active object it
    // could be enabled with button and field still null.
    object.SetActive(false);
    auto& area = object.AddComponent<foundation::InputFieldTouchArea>();
    area.button = &button;
    area.field = &field;
    object.SetActive(true);   // wired when first enabled

    // One tap swaps the roles: the field is enabled and focused, and the button is disabled so
    // that it no longer takes the taps.
    button.Invoke();
    EXPECT_TRUE(field.IsEnabled());
    EXPECT_TRUE(field.IsFocused());
    EXPECT_FALSE(button.IsEnabled());

    // Ending the edit from the field's side must undo the swap, without a call to the touch area.
    field.DeactivateInputField();   // the edit ends (Enter, focus elsewhere)
    EXPECT_FALSE(field.IsEnabled());
    EXPECT_FALSE(field.IsFocused());
    EXPECT_TRUE(button.IsEnabled());

    // Enabled again later: still one listener each, so one tap does one activation.
    object.SetActive(false);
    object.SetActive(true);
    int ends = 0;
    // Added after the toggle and before the tap, so it counts the ends of this one edit.
    field.OnEndEdit().AddListener([&ends](const std::string&) { ++ends; });
    button.Invoke();
    // Ends the edit from the touch area's side this time. The field must report one end, and the
    // button must be usable again.
    area.EndEdit();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(button.IsEnabled());
}

TEST_F(InputWidgetsTest, CheckMarkAndDropDownFollowTheirValue) {
    SceneObject& object = root.CreateChild("Check");
    auto& mark = object.AddComponent<foundation::CheckMark>();
    auto& image = object.CreateChild("Background").AddComponent<platform::ui::Image>();
    mark.BackgroundImage = &image;
    mark.SelectedColor = {0.36f, 0.49f, 0.98f, 1};
    mark.DeselectedColor = {0.8f, 0.8f, 0.85f, 1};
    mark.SelectedImage = "on.png";
    mark.DeselectedImage = "off.png";

    // The colour and the picture are switched by separate calls. Each is checked in both
    // directions, so a call that only ever sets the selected look would fail.
    mark.SetActiveBackground(true);
    EXPECT_EQ(image.GetColor(), mark.SelectedColor);
    mark.SetActiveBackground(false);
    EXPECT_EQ(image.GetColor(), mark.DeselectedColor);
    mark.SetActiveBackgroundImage(true);
    EXPECT_EQ(image.SpritePath(), "on.png");
    mark.SetActiveBackgroundImage(false);
    EXPECT_EQ(image.SpritePath(), "off.png");

    auto& item = root.CreateChild("Item").AddComponent<foundation::DropDownItemView>();
    // The label is a separate object beside the item, so SetTextBold has to work through the text
    // pointer and not search the item's children.
    item.text = &root.CreateChild("Label").AddComponent<platform::ui::Text>();
    item.SetTextBold(true);
    EXPECT_TRUE(item.text->Bold());
    item.SetTextBold(false);
    EXPECT_FALSE(item.text->Bold());
}

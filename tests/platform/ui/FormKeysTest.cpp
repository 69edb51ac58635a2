// Tab and Shift+Tab in a form of three fields (two on one row, one below), in reading order
// whatever the order they were made in; Enter in the last of them presses the form's default
// button.
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform::ui;
using platform::runtime::TextInputEvent;
using Kind = platform::runtime::TextInputEvent::Kind;

class FormKeysTest : public UiFixture {
protected:
    InputField& Field(const std::string& name, float left, float top) {
        SceneObject& object = Place(canvasObject, name, left, top, 400, 100);
        object.AddComponent<Image>();
        auto& field = object.AddComponent<InputField>();
        field.SetTextComponent(&Place(object, "Text", left, top, 400, 100).AddComponent<Text>());
        return field;
    }
    void Press(Kind kind) {
        runtime.GetInput().QueueText(TextInputEvent{kind, ""});
        runtime.Step();
    }

    InputField& below = Field("Below", 100, 400);
    InputField& right = Field("Right", 550, 200);
    InputField& left = Field("Left", 100, 200);
};

TEST_F(FormKeysTest, TabAndShiftTabGoRoundTheFieldsInReadingOrder) {
    left.ActivateInputField();
    Press(Kind::Tab);
    EXPECT_TRUE(right.IsFocused());
    Press(Kind::Tab);
    EXPECT_TRUE(below.IsFocused());
    Press(Kind::Tab);
    EXPECT_TRUE(left.IsFocused());
    Press(Kind::BackTab);
    EXPECT_TRUE(below.IsFocused());

    // A field that cannot be tapped is passed over.
    right.SetInteractable(false);
    Press(Kind::Tab);
    Press(Kind::Tab);
    EXPECT_TRUE(below.IsFocused());
}

TEST_F(FormKeysTest, EnterInTheLastFieldPressesTheFormsDefaultButtonWhenItCanBePressed) {
    auto& other = Place(canvasObject, "Other", 100, 600, 400, 100).AddComponent<Button>();
    auto& submit = Place(canvasObject, "Submit", 100, 750, 400, 100).AddComponent<Button>();
    submit.SetFormDefault(true);
    int submitted = 0;
    int others = 0;
    submit.AddListener([&] { ++submitted; });
    other.AddListener([&] { ++others; });

    left.ActivateInputField();
    Press(Kind::Enter);
    EXPECT_FALSE(left.IsFocused()) << "Enter ends the edit";
    EXPECT_EQ(submitted, 0) << "not the last field";

    below.ActivateInputField();
    Press(Kind::Enter);
    EXPECT_FALSE(below.IsFocused());
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(others, 0) << "only the default button";

    submit.SetInteractable(false);
    below.ActivateInputField();
    Press(Kind::Enter);
    EXPECT_EQ(submitted, 1) << "a button that cannot be pressed is not";
}

// The app's fields wait disabled under a tap area that switches them on, and go off again when
// their edit ends; Tab and Enter reach them through that area.
TEST_F(FormKeysTest, FieldsSwitchedOnByATapAreaAreReachedThroughIt) {
    auto proxied = [&](InputField& field) {
        field.SetEnabled(false);
        SceneObject& areaObject = field.GetSceneObject().CreateChild("Area");
        auto& area = areaObject.AddComponent<Button>();
        area.AddListener([&field, &area] {
            field.SetEnabled(true);
            field.ActivateInputField();
            area.SetEnabled(false);
        });
        field.OnEndEdit().AddListener([&field, &area](const std::string&) {
            field.SetEnabled(false);
            area.SetEnabled(true);
        });
        return &area;
    };
    Button* leftArea = proxied(left);
    proxied(right);
    proxied(below);
    auto& submit = Place(canvasObject, "Submit", 100, 750, 400, 100).AddComponent<Button>();
    submit.SetFormDefault(true);
    int submitted = 0;
    submit.AddListener([&] { ++submitted; });

    leftArea->OnTap();
    ASSERT_TRUE(left.IsFocused());
    Press(Kind::Tab);
    EXPECT_TRUE(right.IsFocused());
    EXPECT_FALSE(left.IsEnabled()) << "the field left waits for a tap again";
    Press(Kind::Tab);
    EXPECT_TRUE(below.IsFocused());
    Press(Kind::Enter);
    EXPECT_EQ(submitted, 1);
}

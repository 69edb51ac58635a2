// Tab and Shift+Tab in a form of three fields (two on one row, one below), in reading order
// whatever the order they were made in.
#include "UiFixture.h"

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

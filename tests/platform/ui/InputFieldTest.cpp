/*
 * Drives a text field through focus, typing, editing keys, limits and the ways an edit ends. The
 * fixture builds the field with its shown text and placeholder and records change and end-edit
 * events in order, so tests can compare whole event histories as well as the final text. Typed
 * input passes through the runtime's queue and a frame, while setters and ActivateInputField act
 * directly. The field must be focused, by a tap or by activation, before typed input reaches it.
 */
#include "UiFixture.h"

#include "platform/ui/InputField.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

#include <vector>

using namespace platform::ui;
using platform::runtime::TextInputEvent;
using Kind = platform::runtime::TextInputEvent::Kind;

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        SceneObject& object = Place(canvasObject, "Field", 100, 100, 800, 120);
        // Gives taps on the field something to hit.
        object.AddComponent<Image>();
        field = &object.AddComponent<RichInputField>();
        SceneObject& shown = Place(object, "Text", 100, 100, 800, 120);
        SceneObject& hint = Place(object, "Placeholder", 100, 100, 800, 120);
        text = &shown.AddComponent<Text>();
        placeholder = &hint.AddComponent<Text>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        // The listeners append to members of this fixture. gtest builds a new fixture object for
        // each test, so both histories start empty.
        field->OnValueChanged().AddListener([this](const std::string& value) { changes.push_back(value); });
        field->OnEndEdit().AddListener([this](const std::string& value) { ends.push_back(value); });
    }
    void Type(Kind kind, std::string typed = "") {
        runtime.GetInput().QueueText(TextInputEvent{kind, std::move(typed)});
        runtime.Step();
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypedTextReachesTheFieldOnlyWhileFocused) {
    Type(Kind::Text, "a");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(EventSystem::KeyboardRequested());

    runtime.GetInput().QueueTap({200, 150});
    runtime.Step();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(EventSystem::KeyboardRequested());
    Type(Kind::Text, "สวัสดี");
    Type(Kind::Text, "!");
    EXPECT_EQ(field->GetText(), "สวัสดี!");
    EXPECT_EQ(text->GetText(), "สวัสดี!");
    EXPECT_FALSE(placeholder->GetSceneObject().ActiveSelf());
    // One event per queued text, not per character: the first word has six code points but arrives
    // as a single change.
    EXPECT_EQ(changes, (std::vector<std::string>{"สวัสดี", "สวัสดี!"}));

    Type(Kind::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"สวัสดี!"});
    Type(Kind::Text, "x");
    EXPECT_EQ(field->GetText(), "สวัสดี!");
}

TEST_F(InputFieldTest, EditingKeysWorkOnCodePointsAtTheCaret) {
    field->ActivateInputField();
    struct Step {
        Kind kind;
        const char* typed;
        const char* text;
        int caret;
    };
    // The steps share one field, so each starts from the text and caret the one before left. The
    // caret counts code points: the Thai letter with its tone mark moves it from 1 to 3, and
    // Backspace then removes the tone mark alone. Backspace at the start and Delete at the end do
    // nothing, and the line break in the last text is dropped.
    const Step steps[] = {
        {Kind::Text, "abc", "abc", 3},  {Kind::Left, "", "abc", 2},    {Kind::Backspace, "", "ac", 1},
        {Kind::Text, "ก่", "aก่c", 3},  {Kind::Backspace, "", "aกc", 2}, {Kind::Home, "", "aกc", 0},
        {Kind::Delete, "", "กc", 0},    {Kind::Backspace, "", "กc", 0}, {Kind::End, "", "กc", 2},
        {Kind::Delete, "", "กc", 2},    {Kind::Text, "x\ny", "กcxy", 4},
    };
    for (const Step& s : steps) {
        Type(s.kind, s.typed);
        EXPECT_EQ(field->GetText(), s.text) << s.text;
        EXPECT_EQ(field->CaretPosition(), s.caret) << s.text;
    }
}

TEST_F(InputFieldTest, SetterNotifiesLimitCutsAndPasswordsShowDots) {
    field->SetText("hello");
    field->SetText("hello"); // unchanged: no event
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(changes, std::vector<std::string>{"hello"});

    field->SetCharacterLimit(13);
    // Fourteen characters against a limit of thirteen: the last one is cut. Typing into the full
    // field below then adds nothing.
    field->SetText("12345678901234");
    EXPECT_EQ(field->GetText(), "1234567890123");
    field->ActivateInputField();
    Type(Kind::Text, "9");
    EXPECT_EQ(field->GetText(), "1234567890123");

    field->SetContentType(InputContentType::Password);
    field->SetText("ab1");
    // The field keeps the real text; the masking applies to the text component, which shows one
    // three-byte UTF-8 character for each character typed.
    EXPECT_EQ(field->GetText(), "ab1");
    EXPECT_EQ(text->GetText(), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F");

    field->SetText("");
    EXPECT_TRUE(placeholder->GetSceneObject().ActiveSelf());
}

TEST_F(InputFieldTest, TappingElsewhereOrDisablingEndsTheEditAndADisabledFieldCannotFocus) {
    field->ActivateInputField();
    Type(Kind::Text, "a");
    events.Tap({1000, 1800}); // on nothing
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"a"});

    field->ActivateInputField();
    field->SetEnabled(false);
    EXPECT_FALSE(field->IsFocused());
    // Disabling a focused field ends its edit, and the event is sent even though the text did not
    // change during that second edit.
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "a"}));
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
    events.Tap({200, 150});
    EXPECT_FALSE(field->IsFocused());

    field->SetEnabled(true);
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
    field->DeactivateInputField(); // not focused: no event
    // Still the two ends from above: refused activations send no end event either.
    EXPECT_EQ(ends.size(), 2u);
}

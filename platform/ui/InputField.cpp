/*
 * Edits one line of UTF-8 text and keeps its label and placeholder in step. Key events reach
 * HandleTextInput, which builds a new string and passes it to Apply, the one place where the text
 * changes, the limit is enforced and onValueChanged is raised. A single handle shared by all
 * fields holds the focus, so activating one field ends the edit of another. Caret positions count
 * code points, not bytes, and are converted with Utf8::ByteOffset before the string is touched.
 */
#include "platform/ui/InputField.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIVersion.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace platform::ui {

namespace {
// One focused field for the whole UI.
runtime::Handle<InputField> focusedField;

// Typed text without control characters (line breaks, tabs): the field is one line.
std::string Printable(std::string_view typed) {
    std::string kept;
    for (char c : typed) {
        // Bytes of multi-byte characters are 0x80 or more; without the cast a signed char would
        // make them negative and drop them.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            kept += c;
        }
    }
    return kept;
}
} // namespace

InputField::~InputField() {
    if (focusedField.Get() == this) {
        focusedField.Reset();
    }
}

void InputField::SetText(std::string value) { Apply(std::move(value), true); }

void InputField::SetTextWithoutNotify(std::string value) { Apply(std::move(value), false); }

void InputField::SetCharacterLimit(int value) {
    // Negative limits become 0, which means no limit.
    characterLimit = std::max(0, value);
    if (characterLimit > 0 && Utf8::CodePointCount(text) > characterLimit) {
        Apply(Utf8::Prefix(text, characterLimit), true);
    }
}

void InputField::SetContentType(InputContentType value) {
    contentType = value;
    Refresh();
}

void InputField::SetTextComponent(Text* component) {
    textComponent = component;
    Refresh();
}

void InputField::SetPlaceholder(Text* component) {
    placeholder = component;
    Refresh();
}

std::string InputField::DisplayText() const {
    if (contentType != InputContentType::Password) {
        return text;
    }
    std::string dots;
    for (int i = Utf8::CodePointCount(text); i > 0; --i) {
        dots += PASSWORD_DOT;
    }
    return dots;
}

bool InputField::IsFocused() const { return focusedField.Get() == this; }

InputField* InputField::Focused() { return focusedField.Get(); }

void InputField::ActivateInputField() {
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // The previous field's onEndEdit runs before this one takes the focus.
    if (InputField* previous = focusedField.Get()) {
        previous->DeactivateInputField();
    }
    focusedField = this;
    caret = Utf8::CodePointCount(text);
    UIVersion::Bump();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) {
        return;
    }
    // The focus is released before the event, so a handler sees no field focused, may focus
    // another one, and cannot end this edit twice.
    focusedField.Reset();
    UIVersion::Bump();
    std::string ended = text;
    onEndEdit.Invoke(ended);
}

void InputField::SetCaretPosition(int position) {
    // Out-of-range positions are clamped, so Left at the start and Right at the end need no checks
    // of their own.
    caret = std::clamp(position, 0, Utf8::CodePointCount(text));
    UIVersion::Bump();
}

void InputField::HandleTextInput(const runtime::TextInputEvent& event) {
    if (!IsFocused()) {
        return;
    }
    using Kind = runtime::TextInputEvent::Kind;
    int length = Utf8::CodePointCount(text);
    caret = std::clamp(caret, 0, length);
    switch (event.kind) {
    case Kind::Text: {
        std::string typed = Printable(event.text);
        if (characterLimit > 0) {
            // Only the room left is filled: with a limit of 10 and 8 characters present, typing
            // "abc" inserts "ab".
            typed = Utf8::Prefix(typed, std::max(0, characterLimit - length));
        }
        if (typed.empty()) {
            return;
        }
        std::string next = text;
        next.insert(Utf8::ByteOffset(next, caret), typed);
        int inserted = Utf8::CodePointCount(typed);
        Apply(std::move(next), true);
        // Apply does not advance the caret for inserted text. Typing "XY" at caret 1 in "abc"
        // gives "aXYbc" and caret 3.
        SetCaretPosition(caret + inserted);
        break;
    }
    case Kind::Backspace:
        if (caret > 0) {
            std::string next = text;
            // Erasing between two code point offsets removes a multi-byte character whole.
            size_t from = Utf8::ByteOffset(next, caret - 1);
            next.erase(from, Utf8::ByteOffset(next, caret) - from);
            // Taken before Apply, which may lower the caret itself: deleting the end of "abc"
            // already clamps it from 3 to 2, and subtracting afterwards would give 1.
            int at = caret - 1;
            Apply(std::move(next), true);
            SetCaretPosition(at);
        }
        break;
    case Kind::Delete:
        if (caret < length) {
            std::string next = text;
            size_t from = Utf8::ByteOffset(next, caret);
            next.erase(from, Utf8::ByteOffset(next, caret + 1) - from);
            int at = caret;
            Apply(std::move(next), true);
            SetCaretPosition(at);
        }
        break;
    case Kind::Left:
        SetCaretPosition(caret - 1);
        break;
    case Kind::Right:
        SetCaretPosition(caret + 1);
        break;
    case Kind::Home:
        SetCaretPosition(0);
        break;
    case Kind::End:
        SetCaretPosition(length);
        break;
    case Kind::Enter:
        DeactivateInputField();
        break;
    case Kind::Tab:
    case Kind::BackTab:
        // Moving between fields is the form's business (EventSystem).
        break;
    }
}

void InputField::OnDisable() {
    if (IsPendingDestroy()) {
        // Going away with its scene: drop the focus without telling anyone.
        if (IsFocused()) {
            focusedField.Reset();
        }
        return;
    }
    // A field that is only disabled ends its edit normally, with onEndEdit.
    DeactivateInputField();
}

void InputField::Apply(std::string value, bool notify) {
    if (characterLimit > 0 && Utf8::CodePointCount(value) > characterLimit) {
        value = Utf8::Prefix(value, characterLimit);
    }
    // Equal text stops here, so listeners hear only of real changes and a handler that sets the
    // same text again does not recurse.
    if (value == text) {
        return;
    }
    text = std::move(value);
    caret = std::min(caret, Utf8::CodePointCount(text));
    // The label and placeholder are updated before listeners run, so a handler finds them matching
    // the new text.
    Refresh();
    UIVersion::Bump();
    if (notify) {
        std::string changed = text;
        onValueChanged.Invoke(changed);
    }
}

void InputField::Refresh() {
    if (Text* shown = textComponent.Get()) {
        shown->SetText(DisplayText());
    }
    if (Text* hint = placeholder.Get()) {
        // The placeholder's whole object is switched, showing only while the text is empty.
        hint->GetSceneObject().SetActive(text.empty());
    }
}

} // namespace platform::ui

#pragma once

#include "platform/runtime/Handle.h"
#include "platform/runtime/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

#include <string>

namespace platform::ui {

class Text;

enum class InputContentType { Standard, Password };

// A one-line text entry. At most one field is focused at a time; the EventSystem hands it the
// window's text input (insert at the caret, Backspace, Delete, caret moves; Enter ends the
// edit). The field writes what it shows into its text component (dots for a password; Text()
// keeps the real text) and shows its placeholder only while empty. Positions and the limit
// count Unicode code points.
class InputField : public Selectable {
public:
    static constexpr const char* PASSWORD_DOT = "\xE2\x97\x8F"; // U+25CF

    ~InputField() override;

    const std::string& GetText() const { return text; }
    // Cut to the character limit; fires OnValueChanged when the text changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    UIEvent<const std::string&>& OnValueChanged() { return onValueChanged; }
    // Fired when editing ends: Enter, focus moving elsewhere, deactivation or disabling.
    UIEvent<const std::string&>& OnEndEdit() { return onEndEdit; }

    // 0: no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    InputContentType ContentType() const { return contentType; }
    void SetContentType(InputContentType value);

    Text* TextComponent() const { return textComponent.Get(); }
    void SetTextComponent(Text* component);
    Text* Placeholder() const { return placeholder.Get(); }
    void SetPlaceholder(Text* component);
    // What the text component shows.
    std::string DisplayText() const;

    // Focus. Activation needs the field to be active, enabled and interactable; the
    // on-screen keyboard is asked for while a field is focused (EventSystem::KeyboardRequested).
    bool IsFocused() const;
    void Select() { ActivateInputField(); }
    void ActivateInputField();
    // Ends the edit (OnEndEdit) when focused; nothing otherwise.
    void DeactivateInputField();
    static InputField* Focused();

    int CaretPosition() const { return caret; }
    void SetCaretPosition(int position);

    // One keyboard event; ignored unless focused.
    void HandleTextInput(const runtime::TextInputEvent& event);

    void OnTap() override { ActivateInputField(); }

protected:
    void OnDisable() override;

private:
    void Apply(std::string value, bool notify);
    void Refresh();

    std::string text;
    int caret = 0;
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    runtime::Handle<Text> textComponent;
    runtime::Handle<Text> placeholder;
};

} // namespace platform::ui

#pragma once

namespace platform::ui {

class InputField;

// The keys a desktop user expects in a form. A form is the fields under the nearest
// UIView holding the focused field (the scene root where there is none); its fields go in
// reading order, top to bottom, then left to right, and only those that take a tap count.
// Its default buttons are the Buttons under it marked as the form's primary action.
class FormKeys {
public:
    // Tab (+1) and Shift+Tab (-1): focus the next or previous field, round the form.
    static void MoveFocus(InputField& focused, int step);
    // Enter in the form's last field: presses the first of the form's default buttons, in
    // reading order, that can be tapped. Gives whether one was pressed.
    static bool PressDefault(InputField& focused);
};

} // namespace platform::ui

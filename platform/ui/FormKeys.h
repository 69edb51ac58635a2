#pragma once

namespace platform::ui {

class InputField;

// The keys a desktop user expects in a form. A form is the fields under the nearest
// UIView holding the focused field (the scene root where there is none); its fields go in
// reading order, top to bottom, then left to right, and only those that take a tap count.
class FormKeys {
public:
    // Tab (+1) and Shift+Tab (-1): focus the next or previous field, round the form.
    static void MoveFocus(InputField& focused, int step);
};

} // namespace platform::ui

#pragma once

#include "platform/ui/InputField.h"

namespace platform::ui {

// The second kind of input field the app's forms use (the text-rendering package's). It works
// as InputField; what the user types is shown as typed, never read as rich-text markup.
class RichInputField : public InputField {};

} // namespace platform::ui

#pragma once

namespace foundation {

// The kind of a template's button, set by the templates.
enum class AlertDialogType { State = 0, Yes = 1, No = 2, YesNo = 3, Confirm = 4 };

} // namespace foundation

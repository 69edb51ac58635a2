#pragma once

namespace foundation {

// Which button of a dialog; State has no button.
enum class AlertDialogButtonType { Yes = 0, No = 1, Confirm = 2, State = 3 };

} // namespace foundation

#pragma once

#include "foundation/dialogs/AlertDialogView.h"

namespace foundation {

// The root of the "ErrorAlertDialog" template: the alert dialog with a code line under the
// message.
class ErrorAlertDialogView : public AlertDialogView {
public:
    platform::runtime::Handle<platform::ui::Text> ErrorCode;
};

} // namespace foundation

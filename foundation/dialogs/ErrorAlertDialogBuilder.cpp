/*
 * Creates the error variant of the dialog and fills its code line, leaving buttons, animation and
 * lifetime to the base builder.
 */
#include "foundation/dialogs/ErrorAlertDialogBuilder.h"

#include "platform/ui/Text.h"

namespace foundation {

std::shared_ptr<ErrorAlertDialogBuilder> ErrorAlertDialogBuilder::Create() {
    ErrorAlertDialogView& created = CreateInstance(errorTemplate, isInited, TEMPLATE_PATH);
    return std::shared_ptr<ErrorAlertDialogBuilder>(new ErrorAlertDialogBuilder(created));
}

ErrorAlertDialogBuilder::ErrorAlertDialogBuilder(ErrorAlertDialogView& dialogView)
    : AlertDialogBuilder(dialogView), errorView(dialogView) {}

// AlertDialogLayout::Fit reserves room for the code only if it is not empty, so set it before
// Show.
ErrorAlertDialogBuilder& ErrorAlertDialogBuilder::SetErrorCode(const std::string& errorCode) {
    if (ErrorAlertDialogView* dialog = errorView.Get(); dialog && dialog->ErrorCode) {
        dialog->ErrorCode->SetText(errorCode);
    }
    return *this;
}

} // namespace foundation

/*
 * Builds and shows the app's standard popups: each function gets a builder filled through
 * OneButton or TwoButtons and returns it after Show has been called. The two helpers are
 * templates, so plain and error builders go through the same steps; the error variants only add a
 * code first. The callback of the single button, or of the No button, is also set as the dismiss
 * action.
 */
#include "foundation/dialogs/AlertDialog.h"

namespace foundation {

namespace {

// Works for a builder type that offers the setters used here. Show comes last, so the title,
// message, button and dismiss action are all set by then.
template <class Builder>
void OneButton(Builder& builder, const std::string& title, const std::string& message, AlertDialog::Callback confirm,
               const AlertDialog::Label& label) {
    builder.SetTitle(title).SetMessage(message);
    // The callback is needed again for the dismiss action below, so it is passed on here without
    // std::move; a move could leave the second use empty.
    builder.SetButton(label, AlertDialogButtonType::Confirm, confirm);
    builder.SetActiveDismiss(false).SetActionDismiss(confirm).Show();
}

template <class Builder>
void TwoButtons(Builder& builder, const std::string& title, const std::string& message, AlertDialog::Callback yes,
                AlertDialog::Callback no, const AlertDialog::Label& yesLabel, const AlertDialog::Label& noLabel) {
    builder.SetTitle(title).SetMessage(message);
    builder.SetButton(yesLabel, AlertDialogButtonType::Yes, yes);
    builder.SetButton(noLabel, AlertDialogButtonType::No, no);
    // The dismiss action gets the No callback rather than the Yes one, so Yes is tied to its own
    // button alone.
    builder.SetActiveDismiss(false).SetActionDismiss(no).Show();
}

} // namespace

std::shared_ptr<AlertDialogBuilder> AlertDialog::ShowConfirmPopup(const std::string& title, const std::string& message,
                                                                  Callback confirmCallback, const Label& buttonlabel) {
    auto builder = AlertDialogBuilder::Create();
    OneButton(*builder, title, message, std::move(confirmCallback), buttonlabel);
    return builder;
}

std::shared_ptr<AlertDialogBuilder> AlertDialog::ShowSuccessPopup(const std::string& title, const std::string& message,
                                                                  Callback confirmCallback, const Label& buttonlabel) {
    // Shows the same dialog as ShowConfirmPopup: nothing passed on marks it as a success, so a
    // change there shows here as well.
    return ShowConfirmPopup(title, message, std::move(confirmCallback), buttonlabel);
}

std::shared_ptr<AlertDialogBuilder> AlertDialog::ShowYesNoPopup(const std::string& title, const std::string& message,
                                                                Callback yesCallback, Callback noCallback,
                                                                const Label& yeslabel, const Label& nolabel) {
    auto builder = AlertDialogBuilder::Create();
    TwoButtons(*builder, title, message, std::move(yesCallback), std::move(noCallback), yeslabel, nolabel);
    return builder;
}

std::shared_ptr<ErrorAlertDialogBuilder> AlertDialog::ShowErrorConfirmPopup(const std::string& title,
                                                                            const std::string& message,
                                                                            const std::string& code,
                                                                            Callback confirmCallback,
                                                                            const Label& buttonlabel) {
    auto builder = ErrorAlertDialogBuilder::Create();
    // Set before OneButton, because that call already shows the dialog.
    builder->SetErrorCode(code);
    OneButton(*builder, title, message, std::move(confirmCallback), buttonlabel);
    return builder;
}

std::shared_ptr<ErrorAlertDialogBuilder> AlertDialog::ShowErrorYesNoPopup(const std::string& title,
                                                                          const std::string& message,
                                                                          const std::string& code, Callback yesCallback,
                                                                          Callback noCallback, const Label& yeslabel,
                                                                          const Label& nolabel) {
    auto builder = ErrorAlertDialogBuilder::Create();
    // The code must be in place before TwoButtons, whose last step is Show.
    builder->SetErrorCode(code);
    TwoButtons(*builder, title, message, std::move(yesCallback), std::move(noCallback), yeslabel, nolabel);
    return builder;
}

} // namespace foundation

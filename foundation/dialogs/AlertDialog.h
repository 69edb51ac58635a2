#pragma once

#include "foundation/dialogs/AlertDialogBuilder.h"
#include "foundation/dialogs/ErrorAlertDialogBuilder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace foundation {

// Every modal message of the app. Titles, messages and labels are texts the caller has
// already localised; a null label becomes the localised default ("alert_dialog_yes",
// "alert_dialog_no", "alert_dialog_confirm"). A button's action runs at the tap, before the
// dialog fades out in 0.25 s and is destroyed. The back key answers No in a yes/no dialog and
// does nothing in a one-button dialog; the background never takes taps.
class AlertDialog {
public:
    using Callback = std::function<void()>;
    using Label = std::optional<std::string>;

    static std::shared_ptr<AlertDialogBuilder> ShowConfirmPopup(const std::string& title = {},
                                                                const std::string& message = {},
                                                                Callback confirmCallback = {},
                                                                const Label& buttonlabel = std::nullopt);
    static std::shared_ptr<AlertDialogBuilder> ShowSuccessPopup(const std::string& title = {},
                                                                const std::string& message = {},
                                                                Callback confirmCallback = {},
                                                                const Label& buttonlabel = std::nullopt);
    static std::shared_ptr<AlertDialogBuilder> ShowYesNoPopup(const std::string& title = {},
                                                              const std::string& message = {},
                                                              Callback yesCallback = {}, Callback noCallback = {},
                                                              const Label& yeslabel = std::nullopt,
                                                              const Label& nolabel = std::nullopt);
    static std::shared_ptr<ErrorAlertDialogBuilder> ShowErrorConfirmPopup(const std::string& title = {},
                                                                          const std::string& message = {},
                                                                          const std::string& code = {},
                                                                          Callback confirmCallback = {},
                                                                          const Label& buttonlabel = std::nullopt);
    static std::shared_ptr<ErrorAlertDialogBuilder> ShowErrorYesNoPopup(const std::string& title = {},
                                                                        const std::string& message = {},
                                                                        const std::string& code = {},
                                                                        Callback yesCallback = {},
                                                                        Callback noCallback = {},
                                                                        const Label& yeslabel = std::nullopt,
                                                                        const Label& nolabel = std::nullopt);
};

} // namespace foundation

/*
 * Handles sign-in errors by picking a localised message from the code and showing a popup with one
 * confirm button. The incoming header, description and yes action are ignored.
 */
#include "foundation/errors/AuthRules.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "foundation/localisation/LocalizeManager.h"

namespace foundation {

AuthRules::AuthRules() : ErrorRule(ErrorCodeBand::AUTH) {}

void AuthRules::Init() {
    // Listed codes supplement the AUTH band given to the base class; "9991" lies outside that
    // band's thousand.
    errorCodeList = {"auth/invalid-email", "auth/internal-error", "auth/user-not-found", "9991"};
}

void AuthRules::sendError(const std::string& errorCode, const std::string&, const std::string&, Action,
                          Action cancelCallback) {
    // Chosen from the code, never from the message.
    std::string messageKey = "error_login_fail";
    // These are band codes: 1000 plus a sign-in code, so 11 arrives as "1011". Unlisted codes keep
    // the login failure text.
    if (errorCode == "1011" || errorCode == "1012" || errorCode == "1014") {
        messageKey = "error_verify_login";
    } else if (errorCode == "9991") {
        messageKey = DESCRIPTION_KEY;
    }
    AlertDialog::ShowErrorConfirmPopup(LocalizeManager::GetLocalize(TITLE_KEY), LocalizeManager::GetLocalize(messageKey),
                                       CodeLine(errorCode), std::move(cancelCallback),
                                       LocalizeManager::GetLocalize("error_confirm"));
}

} // namespace foundation

/*
 * Gives three function error codes their own localised message in a popup with one confirm button.
 * That button runs the cancel action; the yes action, header and description are not used.
 */
#include "foundation/errors/CloudFunctionConfirmRules.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/localisation/LocalizeManager.h"

namespace foundation {

CloudFunctionConfirmRules::CloudFunctionConfirmRules() = default;

void CloudFunctionConfirmRules::Init() {
    // Keep this list in step with the branches in sendError: a code added here alone would show
    // the general description.
    errorCodeList = {"3108", "3109", "3209"};
}

void CloudFunctionConfirmRules::sendError(const std::string& errorCode, const std::string&, const std::string&,
                                          Action, Action cancelCallback) {
    // Fallback for a code that matches no branch.
    std::string messageKey = DESCRIPTION_KEY;
    if (errorCode == "3108") {
        messageKey = "error_reward_not_available";
    } else if (errorCode == "3109") {
        messageKey = "error_invalid_redeem_condition";
    } else if (errorCode == "3209") {
        messageKey = "error_invalid_point_condition";
    }
    AlertDialog::ShowErrorConfirmPopup(LocalizeManager::GetLocalize(TITLE_KEY), LocalizeManager::GetLocalize(messageKey),
                                       CodeLine(errorCode), std::move(cancelCallback),
                                       LocalizeManager::GetLocalize("error_confirm"));
}

} // namespace foundation

/*
 * Turns a failed registration award into a two-button error popup, where yes runs the retry
 * callback and cancel runs the one that goes on.
 */
#include "accounts/registration/AwardErrorRule.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/localisation/LocalizeManager.h"

namespace accounts {

using foundation::LocalizeManager;

// The header and description passed in are ignored; only the error code reaches the popup.
void AwardErrorRule::sendError(const std::string& errorCode, const std::string&, const std::string&, Action yesCallback,
                               Action cancelCallback) {
    foundation::AlertDialog::ShowErrorYesNoPopup(
        LocalizeManager::GetLocalize(TITLE_KEY), LocalizeManager::GetLocalize(AWARD_MESSAGE_KEY), CodeLine(errorCode),
        std::move(yesCallback), std::move(cancelCallback), LocalizeManager::GetLocalize("error_retry"),
        LocalizeManager::GetLocalize(GO_ON_KEY));
}

} // namespace accounts

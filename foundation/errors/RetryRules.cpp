/*
 * Passes band low 3000 to the base class and answers a match with a dialog that can only retry.
 */
#include "foundation/errors/RetryRules.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/localisation/LocalizeManager.h"

namespace foundation {

namespace {
constexpr int FUNCTION_BAND_LOW = 3000;
}

RetryRules::RetryRules() : ErrorRule(FUNCTION_BAND_LOW) {}

void RetryRules::Init() {
    // With no entries listed, a match comes from the band alone.
    errorCodeList = {};
}

// The cancel action is dropped here; only yesCallback goes on to the popup.
void RetryRules::sendError(const std::string& errorCode, const std::string&, const std::string&, Action yesCallback,
                           Action) {
    AlertDialog::ShowErrorConfirmPopup(LocalizeManager::GetLocalize(TITLE_KEY), LocalizeManager::GetLocalize(DESCRIPTION_KEY),
                                       CodeLine(errorCode), std::move(yesCallback),
                                       LocalizeManager::GetLocalize("error_retry"));
}

} // namespace foundation

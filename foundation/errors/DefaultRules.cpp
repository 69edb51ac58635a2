/*
 * Shows the general error popup for whatever error reaches it, with a retry button that runs the
 * yes action.
 */
#include "foundation/errors/DefaultRules.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/localisation/LocalizeManager.h"

namespace foundation {

DefaultRules::DefaultRules() = default;

void DefaultRules::Init() {
    errorCodeList = {};
}

bool DefaultRules::IsMatchErrorCode(int, const std::string&) const {
    // Ignores its arguments, so a rule placed after this one would not be reached; it belongs last
    // in the chain.
    return true;
}

void DefaultRules::sendError(const std::string& errorCode, const std::string&, const std::string&, Action yesCallback,
                             Action) {
    AlertDialog::ShowErrorConfirmPopup(LocalizeManager::GetLocalize(TITLE_KEY), LocalizeManager::GetLocalize(DESCRIPTION_KEY),
                                       CodeLine(errorCode), std::move(yesCallback),
                                       LocalizeManager::GetLocalize("error_retry"));
}

} // namespace foundation

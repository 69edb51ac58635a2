/*
 * Takes the database band through the base class, adds four codes by list, and passes both
 * callbacks to its dialog.
 */
#include "foundation/errors/YesNoRules.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "foundation/localisation/LocalizeManager.h"

namespace foundation {

YesNoRules::YesNoRules() : ErrorRule(ErrorCodeBand::DATABASE) {}

void YesNoRules::Init() {
    // Listed because they lie outside the band: 3105 is 3100 + 5, redeeming refused with gRPC
    // NOT_FOUND, and 3103 is 3100 + 3, INVALID_ARGUMENT.
    errorCodeList = {"3105", "3205", "3103", "3203"};
}

void YesNoRules::sendError(const std::string& errorCode, const std::string&, const std::string&, Action yesCallback,
                           Action cancelCallback) {
    AlertDialog::ShowErrorYesNoPopup(LocalizeManager::GetLocalize(TITLE_KEY), LocalizeManager::GetLocalize(DESCRIPTION_KEY),
                                     CodeLine(errorCode), std::move(yesCallback), std::move(cancelCallback),
                                     LocalizeManager::GetLocalize("error_retry"),
                                     LocalizeManager::GetLocalize("error_cancel"));
}

} // namespace foundation

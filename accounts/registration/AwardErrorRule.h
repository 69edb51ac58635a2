#pragma once

#include "foundation/errors/ErrorRule.h"

namespace accounts {

// The error dialog of a registration award that failed or was refused. The account is complete
// by then, so whatever the code the dialog offers a retry and the way on to the home scene (also
// the back key's answer); most codes of the sink's own rules would offer a retry alone.
class AwardErrorRule : public foundation::ErrorRule {
public:
    static constexpr const char* AWARD_MESSAGE_KEY = "register_award_error_desc_text";
    static constexpr const char* GO_ON_KEY = "register_award_error_go_on_button_text";

    void Init() override {}
    bool IsMatchErrorCode(int, const std::string&) const override { return true; }
    // yesCallback retries the award, cancelCallback goes on without it.
    void sendError(const std::string& errorCode, const std::string& header, const std::string& description,
                   Action yesCallback, Action cancelCallback) override;
};

} // namespace accounts

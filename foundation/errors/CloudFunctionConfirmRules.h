#pragma once

#include "foundation/errors/ErrorRule.h"

namespace foundation {

// The function refusals with a message of their own ("3108", "3109", "3209"): one confirm
// button that runs the cancel action.
class CloudFunctionConfirmRules : public ErrorRule {
public:
    CloudFunctionConfirmRules();

    void Init() override;
    void sendError(const std::string& errorCode, const std::string& header, const std::string& description,
                   Action yesCallback, Action cancelCallback) override;
};

} // namespace foundation

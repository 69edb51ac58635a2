#pragma once

#include "foundation/errors/ErrorRule.h"

namespace foundation {

// Every other function failure (3000 to 3999): one retry button.
class RetryRules : public ErrorRule {
public:
    RetryRules();

    void Init() override;
    void sendError(const std::string& errorCode, const std::string& header, const std::string& description,
                   Action yesCallback, Action cancelCallback) override;
};

} // namespace foundation

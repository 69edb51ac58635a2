#pragma once

#include "foundation/errors/ErrorRule.h"

namespace foundation {

// All else: one retry button. Matches every error, so it ends the chain.
class DefaultRules : public ErrorRule {
public:
    DefaultRules();

    void Init() override;
    bool IsMatchErrorCode(int errorCode, const std::string& message) const override;
    void sendError(const std::string& errorCode, const std::string& header, const std::string& description,
                   Action yesCallback, Action cancelCallback) override;
};

} // namespace foundation

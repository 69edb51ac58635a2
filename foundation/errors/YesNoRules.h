#pragma once

#include "foundation/errors/ErrorRule.h"

namespace foundation {

// Document-store failures (2000 to 2999) and four function refusals: retry or cancel.
class YesNoRules : public ErrorRule {
public:
    YesNoRules();

    void Init() override;
    void sendError(const std::string& errorCode, const std::string& header, const std::string& description,
                   Action yesCallback, Action cancelCallback) override;
};

} // namespace foundation

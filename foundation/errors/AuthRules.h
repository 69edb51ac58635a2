#pragma once

#include "foundation/errors/ErrorRule.h"

namespace foundation {

// Sign-in failures (1000 to 1999, "9991" and three sign-in messages): a login message, or the
// general one for 9991, and one confirm button that runs the cancel action.
class AuthRules : public ErrorRule {
public:
    AuthRules();

    void Init() override;
    void sendError(const std::string& errorCode, const std::string& header, const std::string& description,
                   Action yesCallback, Action cancelCallback) override;
};

} // namespace foundation

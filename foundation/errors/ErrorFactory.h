#pragma once

#include "foundation/errors/IErrorRule.h"
#include "foundation/providers/PersistentSingleton.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace foundation {

// The app's error sink: turns any error into an ErrorObject (9999 when it is not one), walks the
// ordered rules and lets the first that matches show its dialog. Kept across scenes. Main thread.
class ErrorFactory : public PersistentSingleton<ErrorFactory> {
public:
    using Action = std::function<void()>;

    static constexpr const char* HEADER = "Error";
    static constexpr const char* LOG_PREFIX = "Error :";

    // A new chain, in match order: CloudFunctionConfirmRules, AuthRules, YesNoRules, RetryRules,
    // DefaultRules. Calling it again replaces the chain with an equal one.
    void Init();
    // yesCallback is the retry action, cancelCallback the cancel action (either may be empty).
    // Always true. A sink asked before Init builds the chain first (logged).
    bool CheckErrorString(std::exception_ptr error, Action yesCallback = {}, Action cancelCallback = {});
    // Logs "Error :" and the description, then lets the rule show its dialog.
    void ShowError(bool isMatch, IErrorRule& matchRule, const std::string& errorCode, const std::string& header,
                   const std::string& description, Action yesCallback, Action cancelCallback);

    std::vector<std::unique_ptr<IErrorRule>> ErrorRules;
};

} // namespace foundation

/*
 * Turns whatever was thrown into one ErrorObject, then offers its code and message to the rules in
 * chain order until one matches. CheckErrorString drives this: it unwraps the error, picks the
 * rule and hands both callbacks to ShowError, which logs before asking the rule for a dialog. The
 * chain lives in ErrorRules, which Init replaces as a whole.
 */
#include "foundation/errors/ErrorFactory.h"

#include "foundation/errors/AuthRules.h"
#include "foundation/errors/CloudFunctionConfirmRules.h"
#include "foundation/errors/DefaultRules.h"
#include "foundation/errors/ErrorObject.h"
#include "foundation/errors/RetryRules.h"
#include "foundation/errors/YesNoRules.h"
#include "platform/runtime/Log.h"
#include "platform/rx/ErrorLog.h"

namespace foundation {

using platform::runtime::Log;

namespace {

// Init runs here so that a rule enters the chain with its code list already set.
template <class Rule> std::unique_ptr<IErrorRule> MakeRule() {
    auto rule = std::make_unique<Rule>();
    rule->Init();
    return rule;
}

// The error as an ErrorObject: itself when it is one, else its message with code 9999.
ErrorObject AsErrorObject(std::exception_ptr error) {
    // Rethrowing a null pointer is undefined behaviour, so an empty error gets a fixed message
    // instead.
    if (!error) {
        return ErrorObject("Unknown error", nullptr);
    }
    // Rethrowing recovers the type; ErrorObject is caught first so that its own code survives.
    try {
        std::rethrow_exception(error);
    } catch (const ErrorObject& object) {
        return object;
    } catch (const std::nested_exception& nested) {
        return ErrorObject(platform::rx::ErrorMessage(error), nested.nested_ptr());
    } catch (...) {
        return ErrorObject(platform::rx::ErrorMessage(error), nullptr);
    }
}

} // namespace

void ErrorFactory::Init() {
    std::vector<std::unique_ptr<IErrorRule>> rules;
    rules.push_back(MakeRule<CloudFunctionConfirmRules>());
    rules.push_back(MakeRule<AuthRules>());
    // Must stand before RetryRules: 3105 is listed here but also lies in that rule's 3000 to 3999
    // band, and the first match wins.
    rules.push_back(MakeRule<YesNoRules>());
    rules.push_back(MakeRule<RetryRules>());
    rules.push_back(MakeRule<DefaultRules>());
    ErrorRules = std::move(rules);
}

bool ErrorFactory::CheckErrorString(std::exception_ptr error, Action yesCallback, Action cancelCallback) {
    if (ErrorRules.empty()) {
        Log::Warning("ErrorFactory: an error arrived before the rules were built; building them now");
        Init();
    }
    ErrorObject errorObject = AsErrorObject(error);
    const std::string message = errorObject.Message();
    for (const auto& rule : ErrorRules) {
        if (rule->IsMatchErrorCode(errorObject.ErrorCode(), message)) {
            // Moving the callbacks inside the loop relies on the break below, since they are spent
            // after one match.
            ShowError(true, *rule, std::to_string(errorObject.ErrorCode()), HEADER, message, std::move(yesCallback),
                      std::move(cancelCallback));
            break;
        }
    }
    return true;
}

void ErrorFactory::ShowError(bool, IErrorRule& matchRule, const std::string& errorCode, const std::string& header,
                             const std::string& description, Action yesCallback, Action cancelCallback) {
    Log::Error(LOG_PREFIX + description);
    try {
        matchRule.sendError(errorCode, header, description, std::move(yesCallback), std::move(cancelCallback));
    } catch (const std::exception& e) {
        // The failure itself is logged above; what is left to say is that no dialog came up.
        Log::Error("ErrorFactory: the dialog for error " + errorCode + " could not be shown: " + e.what());
    }
}

} // namespace foundation

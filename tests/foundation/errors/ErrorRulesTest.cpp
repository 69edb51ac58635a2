/*
 * Checks the way from an error to the dialog the user sees and back to the action behind the
 * button pressed. An error goes into ErrorFactory, whose ordered chain of rules is asked for the
 * first match on code or message; that rule decides the dialog's text and buttons. The tests read
 * the open dialogs through DialogProbe, press buttons by their localized label and count the retry
 * and cancel callbacks. Dialogs open and close over time, so the runtime is advanced between
 * raising, reading, pressing and checking that they are gone.
 */
#include "DialogProbe.h"
#include "FoundationFixture.h"

#include "foundation/errors/AuthRules.h"
#include "foundation/errors/CloudFunctionConfirmRules.h"
#include "foundation/errors/DefaultRules.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/errors/ErrorObject.h"
#include "foundation/errors/RetryRules.h"
#include "foundation/errors/YesNoRules.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/startup/AppScenes.h"

#include <climits>
#include <exception>
#include <optional>
#include <stdexcept>
#include <typeinfo>

using foundation::ErrorFactory;
using foundation::ErrorObject;
using foundation::LocalizeManager;

namespace {

// What a dialog's one or two buttons run.
enum class Buttons { ConfirmRunsCancel, ConfirmRunsRetry, RetryOrCancel };

// One error and all that must follow from it: the rule that takes it, the text key of the dialog
// and what its buttons do.
struct Case {
    const char* name;
    std::optional<int> code;  // none: a plain error, not an ErrorObject
    std::string message;
    int rule;                 // index in the chain
    std::string messageKey;
    Buttons buttons;
};

// Names a rule by its dynamic type. An unknown type gives "?", which equals no entry of RULES, so
// a new rule in the chain fails the comparison until it is added here.
const char* RuleName(const foundation::IErrorRule& rule) {
    if (dynamic_cast<const foundation::CloudFunctionConfirmRules*>(&rule)) return "CloudFunctionConfirmRules";
    if (dynamic_cast<const foundation::AuthRules*>(&rule)) return "AuthRules";
    if (dynamic_cast<const foundation::YesNoRules*>(&rule)) return "YesNoRules";
    if (dynamic_cast<const foundation::RetryRules*>(&rule)) return "RetryRules";
    if (dynamic_cast<const foundation::DefaultRules*>(&rule)) return "DefaultRules";
    return "?";
}

// In the order of the chain. Case::rule is an index into this array, so moving an entry means
// renumbering CASES.
const char* RULES[] = {"CloudFunctionConfirmRules", "AuthRules", "YesNoRules", "RetryRules", "DefaultRules"};

// Loads a scene with the master canvas, where the dialogs appear, and builds the rules before each
// test.
class ErrorRulesTest : public RuntimeFixture {
protected:
    ErrorRulesTest() {
        // The scene has to be registered before LoadScene can find it by name.
        runtime.Scenes().RegisterScene("Dialogs", [](platform::runtime::Scene& scene) {
            foundation::AppScenes::BuildMasterCanvas(scene);
        });
        LoadScene("Dialogs");
        ErrorFactory::Instance().Init();
    }

    // A case without a code becomes a runtime_error, so it takes the same path as an error no
    // mapper has touched.
    static std::exception_ptr ErrorOf(const Case& c) {
        if (!c.code) {
            return std::make_exception_ptr(std::runtime_error(c.message));
        }
        return std::make_exception_ptr(ErrorObject(c.message, nullptr, *c.code));
    }

    // Hands the error to the sink, lets the dialog finish opening, presses label and lets it close.
    void Answer(const Case& c, const std::string& label) {
        // The callbacks add to the counters and never reset them; a caller that expects exact
        // counts sets them to zero first.
        ErrorFactory::Instance().CheckErrorString(ErrorOf(c), [this] { ++retries; }, [this] { ++cancels; });
        runtime.AdvanceMillis(300);
        // A failed ASSERT returns from this helper only, not from the test that called it. It also
        // needs the function to return void.
        ASSERT_TRUE(DialogProbe::Press(runtime, label)) << c.name << ": no tappable button " << label;
        runtime.AdvanceMillis(300);
        ASSERT_TRUE(DialogProbe::Dialogs(runtime).empty()) << c.name << ": the dialog stayed after " << label;
    }

    // Expected texts go through the same lookup as the dialogs' texts, so the tests hold whatever
    // language is active.
    static std::string L(const std::string& key) { return LocalizeManager::GetLocalize(key); }

    int retries = 0;
    int cancels = 0;
};

// Covers both ends of each band, codes outside all of them, and the exceptions inside. 3208 is in
// no list and falls through to RetryRules, index 3, while 3205 in the same band is taken earlier
// by YesNoRules, index 2, and 3209 by index 0. Some rows carry 9999 and match by message alone:
// "3209" as text goes to index 0, though the dialog still shows 9999.
const Case CASES[] = {
    {"plain error Cancel", std::nullopt, "Cancel", 4, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
    {"3108 reward gone", 3108, "resource exhausted", 0, "error_reward_not_available", Buttons::ConfirmRunsCancel},
    {"3109 redeem refused", 3109, "failed precondition", 0, "error_invalid_redeem_condition", Buttons::ConfirmRunsCancel},
    {"3209 award refused", 3209, "failed precondition", 0, "error_invalid_point_condition", Buttons::ConfirmRunsCancel},
    {"message 3209 with 9999", 9999, "3209", 0, "error_something_wrong_description", Buttons::ConfirmRunsCancel},
    {"1000 band start", 1000, "x", 1, "error_login_fail", Buttons::ConfirmRunsCancel},
    {"1011 invalid e-mail", 1011, "x", 1, "error_verify_login", Buttons::ConfirmRunsCancel},
    {"1012 wrong password", 1012, "x", 1, "error_verify_login", Buttons::ConfirmRunsCancel},
    {"1014 no such user", 1014, "x", 1, "error_verify_login", Buttons::ConfirmRunsCancel},
    {"1017 other sign-in", 1017, "x", 1, "error_login_fail", Buttons::ConfirmRunsCancel},
    {"1999 band end", 1999, "x", 1, "error_login_fail", Buttons::ConfirmRunsCancel},
    {"9991 no code", 9991, "x", 1, "error_something_wrong_description", Buttons::ConfirmRunsCancel},
    {"message auth/invalid-email", 9999, "auth/invalid-email", 1, "error_login_fail", Buttons::ConfirmRunsCancel},
    {"message auth/user-not-found", 9999, "auth/user-not-found", 1, "error_login_fail", Buttons::ConfirmRunsCancel},
    {"2000 Cannot Login", 2000, "Cannot Login", 2, "error_something_wrong_description", Buttons::RetryOrCancel},
    {"2014 store unavailable", 2014, "x", 2, "error_something_wrong_description", Buttons::RetryOrCancel},
    {"2999 band end", 2999, "x", 2, "error_something_wrong_description", Buttons::RetryOrCancel},
    {"3103 listed", 3103, "x", 2, "error_something_wrong_description", Buttons::RetryOrCancel},
    {"3105 listed", 3105, "x", 2, "error_something_wrong_description", Buttons::RetryOrCancel},
    {"3203 listed", 3203, "x", 2, "error_something_wrong_description", Buttons::RetryOrCancel},
    {"3205 listed", 3205, "x", 2, "error_something_wrong_description", Buttons::RetryOrCancel},
    {"3000 band start", 3000, "x", 3, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
    {"3150", 3150, "x", 3, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
    {"3208 award exhausted", 3208, "x", 3, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
    {"3999 band end", 3999, "x", 3, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
    {"4000", 4000, "x", 4, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
    {"999", 999, "x", 4, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
    {"negative", -1, "x", 4, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
    {"lowest int", INT_MIN, "x", 4, "error_something_wrong_description", Buttons::ConfirmRunsRetry},
};

} // namespace

TEST_F(ErrorRulesTest, EveryBandReachesItsRuleAndDialogAndEachButtonRunsItsAction) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // A plain error has no code of its own; the sink gives it 9999, so the rule search and the
        // expected dialog text use that too.
        const int code = c.code.value_or(9999);
        const std::string codeText = std::to_string(code);

        const foundation::IErrorRule* matched = nullptr;
        // The first match wins, so the order of the chain decides between rules that would both
        // accept a code.
        for (const auto& rule : ErrorFactory::Instance().ErrorRules) {
            if (rule->IsMatchErrorCode(code, c.message)) {
                matched = rule.get();
                break;
            }
        }
        // Without a match the next line would dereference null.
        ASSERT_NE(matched, nullptr);
        EXPECT_STREQ(RuleName(*matched), RULES[c.rule]);

        // The search above only asked the rules; this sends the same error through the real sink,
        // so that the dialog is checked as well.
        ErrorFactory::Instance().CheckErrorString(ErrorOf(c), [this] { ++retries; }, [this] { ++cancels; });
        runtime.AdvanceMillis(300);
        std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
        // Exactly one, which also proves that the previous case's dialog has gone.
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_TRUE(dialogs[0].isError);
        EXPECT_EQ(dialogs[0].title, L("error_something_wrong_title"));
        EXPECT_EQ(dialogs[0].message, L(c.messageKey));
        EXPECT_EQ(dialogs[0].code, "ErrorCode:" + codeText);

        // The counters still hold the previous case's presses, so they start again from zero just
        // before this one's button.
        retries = cancels = 0;
        switch (c.buttons) {
        case Buttons::ConfirmRunsCancel:
            EXPECT_EQ(dialogs[0].buttons, std::vector<std::string>{L("error_confirm")});
            ASSERT_TRUE(DialogProbe::Press(runtime, L("error_confirm")));
            EXPECT_EQ(cancels, 1);
            EXPECT_EQ(retries, 0);
            break;
        case Buttons::ConfirmRunsRetry:
            EXPECT_EQ(dialogs[0].buttons, std::vector<std::string>{L("error_retry")});
            ASSERT_TRUE(DialogProbe::Press(runtime, L("error_retry")));
            EXPECT_EQ(retries, 1);
            EXPECT_EQ(cancels, 0);
            break;
        case Buttons::RetryOrCancel:
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(dialogs[0].buttons, (std::vector<std::string>{L("error_retry"), L("error_cancel")}));
            ASSERT_TRUE(DialogProbe::Press(runtime, L("error_retry")));
            EXPECT_EQ(retries, 1);
            EXPECT_EQ(cancels, 0);
            // The first dialog must have closed before the next opens, because Answer requires
            // that none is left at its end.
            runtime.AdvanceMillis(300);
            // Cleared so that the last check speaks of the cancel button alone; the press on retry
            // had set it to 1.
            retries = 0;
            // One press closes the dialog, so trying the second button takes a second dialog for
            // the same error.
            Answer(c, L("error_cancel"));
            EXPECT_EQ(cancels, 1);
            EXPECT_EQ(retries, 0);
            break;
        }
        // Lets the dialog finish closing, so the next case starts with an empty canvas.
        runtime.AdvanceMillis(300);
        EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty()) << "the answered dialog went away";
    }
}

TEST_F(ErrorRulesTest, TheSinkLogsTheMessageAndConfirmWithoutACancelActionOnlyCloses) {
    LogCapture log;
    // Called with neither a retry nor a cancel action; pressing the button must still work and
    // close the dialog.
    ErrorFactory::Instance().CheckErrorString(std::make_exception_ptr(ErrorObject("out of stock", nullptr, 3108)));
    EXPECT_TRUE(log.HasExactly("Error :out of stock", platform::runtime::LogLevel::Error));
    runtime.AdvanceMillis(300);
    ASSERT_TRUE(DialogProbe::Press(runtime, L("error_confirm")));
    runtime.AdvanceMillis(300);
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
}

TEST_F(ErrorRulesTest, EachErrorShowsItsOwnDialogNewestOnTop) {
    // Both errors are raised without a frame in between, so the second arrives before the first
    // dialog has finished opening.
    ErrorFactory::Instance().CheckErrorString(std::make_exception_ptr(ErrorObject("a", nullptr, 3108)));
    ErrorFactory::Instance().CheckErrorString(std::make_exception_ptr(ErrorObject("b", nullptr, 2005)));
    runtime.AdvanceMillis(300);
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 2u);
    // The list runs from the oldest dialog to the newest, so the last entry is the one on top.
    EXPECT_EQ(dialogs[0].code, "ErrorCode:3108");
    EXPECT_EQ(dialogs[1].code, "ErrorCode:2005");
}

TEST_F(ErrorRulesTest, InitAgainGivesTheSameFiveRulesAndASinkWithoutRulesBuildsThem) {
    // The fixture has already called Init once, so a chain that grew with each call would hold
    // fifteen rules here and not five.
    ErrorFactory::Instance().Init();
    ErrorFactory::Instance().Init();
    ASSERT_EQ(ErrorFactory::Instance().ErrorRules.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(RuleName(*ErrorFactory::Instance().ErrorRules[i]), RULES[i]);
    }
    // 9991 is in this list as text, which is why AuthRules takes that code although it lies far
    // outside 1000 to 1999.
    EXPECT_EQ(ErrorFactory::Instance().ErrorRules[1]->GetErrorCodeList(),
              (std::vector<std::string>{"auth/invalid-email", "auth/internal-error", "auth/user-not-found", "9991"}));

    // Without a chain the error must still reach the person, not vanish.
    ErrorFactory::Instance().ErrorRules.clear();
    // Init is not called again here: the sink itself has to fill the empty chain before it can
    // show the dialog.
    EXPECT_TRUE(ErrorFactory::Instance().CheckErrorString(std::make_exception_ptr(std::runtime_error("early"))));
    EXPECT_EQ(ErrorFactory::Instance().ErrorRules.size(), 5u);
    runtime.AdvanceMillis(300);
    ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
    EXPECT_EQ(DialogProbe::Dialogs(runtime)[0].code, "ErrorCode:9999");
}

TEST_F(ErrorRulesTest, AnythingThrownEndsAsA9999DialogWithItsMessage) {
    // A nested error and a thrown value that is no exception at all.
    std::exception_ptr nested;
    // Gives an error with "inner" nested inside "outer". The log line expected below holds the
    // outer message only.
    try {
        try {
            throw std::logic_error("inner");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        nested = std::current_exception();
    }
    LogCapture log;
    ErrorFactory::Instance().CheckErrorString(nested);
    // An int has no what(), so a handler for std::exception alone would miss it. It must still end
    // in a dialog of its own.
    ErrorFactory::Instance().CheckErrorString(std::make_exception_ptr(42));
    EXPECT_TRUE(log.HasExactly("Error :outer", platform::runtime::LogLevel::Error));
    runtime.AdvanceMillis(300);
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].code, "ErrorCode:9999");
    EXPECT_EQ(dialogs[1].code, "ErrorCode:9999");
}

/*
 * Checks how backend failures become coded errors: the mapped code is a service's offset plus the
 * backend's own code, and the message is kept. Tests start a task or function call against the
 * embedded backend, wait for it with Await and turn the resulting exception into a Failure through
 * Describe, so that code, message and kind can be compared. A cancelled task, a malformed result
 * and an unrelated exception must stay plain errors without a code. Sign-in state and injected
 * faults decide which failure the backend gives, so their order within a test matters.
 */
#include "FoundationFixture.h"

#include "foundation/connection/CallableFunctionExtension.h"
#include "foundation/connection/TaskExtension.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "foundation/errors/ErrorObject.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/TaskCompletionSource.h"

using foundation::BackendErrorExtension;
using foundation::CallableFunctionExtension;
using foundation::ErrorCodeBand;
using foundation::ErrorObject;
using foundation::FirebaseManager;
using foundation::TaskExtension;
using platform::backend::Task;
using platform::backend::Value;
using platform::backend::ValueMap;

namespace {

// A caught error in comparable form. For a plain error isErrorObject is false and code stays 0, so
// 0 here means that there was no code.
struct Failure {
    bool isErrorObject = false;
    int code = 0;
    std::string message;
};

// An exception_ptr can be looked into only by rethrowing it, so error must not be null. The
// ErrorObject handler comes first to keep the code; a thrown value that is neither type leaves
// this function as an exception.
Failure Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ErrorObject& e) {
        return {true, e.ErrorCode(), e.what()};
    } catch (const std::exception& e) {
        return {false, 0, e.what()};
    }
}

class ErrorBandsTest : public BackendFixture {
protected:
    // A service's call: the frame with the service's offset, data as text.
    Failure CallFailure(const std::string& name, std::optional<ValueMap> request, int offset) {
        // The decoder turns data that is not a string into an empty string, so a call that wrongly
        // succeeds shows up as a missing error and not as a decoding failure.
        auto outcome = Await(CallableFunctionExtension::Call<std::string>(
            FirebaseManager::Instance().Functions(), name, std::move(request), offset,
            [](const Value& data) { return data.IsString() ? data.AsString() : ""; }));
        EXPECT_TRUE(outcome.error) << name << " did not fail";
        // EXPECT_TRUE does not leave the function, so a call without an error gets here too and
        // must not hand a null pointer to Describe.
        return outcome.error ? Describe(outcome.error) : Failure{};
    }
};

} // namespace

TEST(ErrorObjectTest, WithoutACodeTheCodeIs9999AndTheInnerErrorIsKept) {
    auto inner = std::make_exception_ptr(std::runtime_error("inner"));
    ErrorObject plain("boom", inner);
    // 9999 is the code an ErrorObject has when the constructor gets none; the rules for dialogs
    // rely on the same number.
    EXPECT_EQ(plain.ErrorCode(), 9999);
    EXPECT_STREQ(plain.what(), "boom");
    EXPECT_EQ(plain.InnerException(), inner);
    EXPECT_EQ(ErrorObject("refused", nullptr, 3108).ErrorCode(), 3108);
}

TEST_F(ErrorBandsTest, SignInRefusedForAWrongPasswordIs1012) {
    SignUp("mali@example.org");
    // Signing up leaves the user signed in, so the account is left first and the wrong password is
    // tried from a signed-out state.
    App().Auth().SignOut();
    auto outcome = Await(TaskExtension::ToObservable<platform::backend::UserInfo>(
        [this] { return App().Auth().SignInWithEmailAndPassword("mali@example.org", "wrong-pass"); },
        [](const Task<platform::backend::UserInfo>& done) {
            if (done.IsFaulted()) {
                // Throwing from the result mapper is how a faulted task becomes the observable's
                // error; Await then hands it back in outcome.error.
                std::rethrow_exception(BackendErrorExtension::MapAuthError(done.Error()));
            }
            return done.Result();
        }));
    Failure failure = Describe(outcome.error);
    EXPECT_TRUE(failure.isErrorObject);
    EXPECT_EQ(failure.code, 1012);
    EXPECT_EQ(failure.message, "WrongPassword");
}

TEST_F(ErrorBandsTest, AReadThePermissionsRefuseIs2000PlusTheDatabaseCode) {
    // The id of a second account, whose document the read below asks for.
    std::string other = SignUp("other@example.org");
    App().Auth().SignOut();
    // Somebody has to be signed in for the read, so that it is refused for reading another user's
    // document and not for a missing sign-in.
    SignUp("me@example.org");
    LogCapture log;
    auto outcome = Await(TaskExtension::ToObservable<platform::backend::DocumentSnapshot>(
        [this, other] { return App().Documents().Document("users/" + other).GetSnapshotAsync(); },
        [](const Task<platform::backend::DocumentSnapshot>& done) {
            if (done.IsFaulted()) {
                std::rethrow_exception(BackendErrorExtension::MapDatabaseError(done.Error()));
            }
            return done.Result();
        }));
    Failure failure = Describe(outcome.error);
    EXPECT_TRUE(failure.isErrorObject);
    // The database offset 2000 plus 7, the gRPC code for a denied permission.
    EXPECT_EQ(failure.code, 2007);
    EXPECT_EQ(log.Count("PermissionDenied : ", platform::runtime::LogLevel::Error), 1u);
}

TEST_F(ErrorBandsTest, NobodySignedInIsExactly2000CannotLogin) {
    App().Auth().SignOut();
    ASSERT_FALSE(App().Auth().CurrentUser());
    // Built directly, with no failed task behind it. The code is the bare offset 2000 with nothing
    // added, which keeps it apart from mapped database codes such as 2007.
    Failure failure = Describe(BackendErrorExtension::CannotLogin());
    EXPECT_TRUE(failure.isErrorObject);
    EXPECT_EQ(failure.code, 2000);
    EXPECT_EQ(failure.message, "Cannot Login");
}

TEST_F(ErrorBandsTest, FunctionFailuresCarryTheirServicesOffsetPlusTheGrpcCode) {
    // Signed in, so that the calls are not refused as unauthenticated before the failures meant
    // here.
    SignUp("fon@example.org");
    // The injected fault carries gRPC code 8. With the redeem offset 3100 it must arrive as 3108,
    // and the award's 9 with offset 3200 as 3209.
    embedded->Faults().Set("v1_rewardRedeem", {std::chrono::milliseconds(0), 8, "out of stock"});
    embedded->Faults().Set("v1_submitPoint", {std::chrono::milliseconds(0), 9, "capped"});
    // One call and the failure it must give. A null message means that the text is not compared,
    // only the code and the log line.
    struct Case {
        const char* function;
        std::optional<ValueMap> request;
        int offset;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"v1_rewardRedeem", ValueMap{{"rewardId", Value("r1")}}, ErrorCodeBand::REDEEM_FUNCTION, 3108, "out of stock"},
        {"v1_submitPoint", ValueMap{{"type", Value("diaryMood")}}, ErrorCodeBand::POINT_FUNCTION, 3209, "capped"},
        {"v1_resetPassword", ValueMap{{"useremail", Value("not an address")}},
         ErrorCodeBand::PASSWORD_RESET_FUNCTION, 2003, "auth/invalid-email"},
        {"v1_noSuchFunction", std::nullopt, ErrorCodeBand::POINT_FUNCTION, 3205, nullptr},
    };
    // The last two rows need no injected fault. The bad address gives 2000 + 3 = 2003 for an
    // invalid argument, and the unknown function gives 3200 + 5 = 3205 for not found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // A fresh capture for each row, so that the count of one below covers this call alone.
        LogCapture log;
        Failure failure = CallFailure(c.function, c.request, c.offset);
        EXPECT_TRUE(failure.isErrorObject);
        EXPECT_EQ(failure.code, c.code);
        if (c.message) {
            EXPECT_EQ(failure.message, c.message);
        }
        // Uses the message that actually arrived, so the row without an expected text is checked
        // for its log line as well.
        EXPECT_EQ(log.Count(" : " + failure.message, platform::runtime::LogLevel::Error), 1u);
    }
    // Signed out, the award is refused as unauthenticated (16).
    embedded->Faults().ClearAll();
    App().Auth().SignOut();
    EXPECT_EQ(CallFailure("v1_submitPoint", ValueMap{{"type", Value("diaryMood")}}, ErrorCodeBand::POINT_FUNCTION).code,
              3216);
}

TEST_F(ErrorBandsTest, ASuccessfulCallHandsOnTheResultsData) {
    // The decoder answers whether the data is null, so a value of true proves both that it ran and
    // that this function returns no data.
    auto outcome = Await(CallableFunctionExtension::Call<bool>(
        FirebaseManager::Instance().Functions(), "v1_resetPassword", ValueMap{{"useremail", Value("a@example.org")}},
        ErrorCodeBand::PASSWORD_RESET_FUNCTION, [](const Value& data) { return data.IsNull(); }));
    // The streamed text is evaluated only when the assertion fails, so Describe never sees the
    // null pointer of a successful call.
    ASSERT_FALSE(outcome.error) << Describe(outcome.error).message;
    EXPECT_EQ(outcome.value, true);
}

TEST_F(ErrorBandsTest, ACancelledTaskIsAPlainErrorWithTheCancelTextSoTheSinkGivesIt9999) {
    // Two texts, because the cancel message is a parameter of MapResult and not fixed.
    for (const std::string cancelMessage : {"Cancel", "Reset Cancel"}) {
        SCOPED_TRACE(cancelMessage);
        auto outcome = Await(TaskExtension::ToObservable<Value>(
            [this] {
                // The source is a local, while the task taken from it goes on to the observable
                // after the source is gone.
                platform::backend::TaskCompletionSource<Value> source(App().Pool());
                // This text must not reach the caller: the message expected below is
                // cancelMessage.
                source.SetCancelled("whatever the platform says");
                return source.GetTask();
            },
            [cancelMessage](const Task<Value>& done) {
                return CallableFunctionExtension::MapResult<int>(
                    done, ErrorCodeBand::REDEEM_FUNCTION, [](const Value&) { return 0; }, cancelMessage);
            }));
        Failure failure = Describe(outcome.error);
        EXPECT_FALSE(failure.isErrorObject);
        EXPECT_EQ(failure.message, cancelMessage);
        // What the error sink makes of a plain error.
        EXPECT_EQ(ErrorObject(failure.message, outcome.error).ErrorCode(), 9999);
    }
}

TEST_F(ErrorBandsTest, AResultWithoutItsEntriesOrAFaultWithoutAFunctionsErrorStaysPlain) {
    // The data entry is a valid integer and the code entry is present, so the missing message
    // entry is the one thing that can fail.
    auto missingEntry = Await(TaskExtension::ToObservable<Value>(
        [this] { return Task<Value>::FromResult(App().Pool(), Value(ValueMap{{"code", Value("200")}, {"data", Value(1)}})); },
        [](const Task<Value>& done) {
            return CallableFunctionExtension::MapResult<int>(
                done, ErrorCodeBand::POINT_FUNCTION, [](const Value& data) { return static_cast<int>(data.AsInt()); },
                ErrorCodeBand::CANCEL_MESSAGE);
        }));
    Failure failure = Describe(missingEntry.error);
    EXPECT_FALSE(failure.isErrorObject);
    EXPECT_EQ(failure.message, "The function's result has no \"message\" entry");

    auto plain = std::make_exception_ptr(std::runtime_error("disk full"));
    // Compares the pointers: an error with no functions error inside is handed back as the same
    // exception, not wrapped or copied.
    EXPECT_EQ(BackendErrorExtension::MapFunctionError(plain, ErrorCodeBand::POINT_FUNCTION), plain);

    // A functions error wrapped inside another failure is still found.
    std::exception_ptr wrapped;
    // std::throw_with_nested picks up the exception being handled, so it has to be called inside
    // the inner handler. The outer handler then holds the runtime_error with the FunctionsError
    // nested in it.
    try {
        try {
            throw platform::backend::FunctionsError(5, "gone");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("while calling"));
        }
    } catch (...) {
        wrapped = std::current_exception();
    }
    Failure nested = Describe(BackendErrorExtension::MapFunctionError(wrapped, ErrorCodeBand::REDEEM_FUNCTION));
    EXPECT_TRUE(nested.isErrorObject);
    // The code comes from the nested error, 3100 + 5, and so does the message; the outer text
    // "while calling" is dropped.
    EXPECT_EQ(nested.code, 3105);
    EXPECT_EQ(nested.message, "gone");
}

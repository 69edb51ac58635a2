/*
 * Tests signing in, reading the user record and logging out directly on the pod and the
 * repository, without a scene. The fixture makes the accounts, a call on the pod returns a stream,
 * and Await or Result turns that stream into an outcome with a value or an error. The pod and the
 * repository each hold a record, so several tests check that both point to the same object after a
 * success and that a failure leaves them as they were.
 */
#include "AccountsFixture.h"

#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorObject.h"
#include "platform/backend/AuthError.h"

#include <thread>

namespace accounts::testing {
namespace {

using foundation::ErrorObject;

class SignInTest : public AccountsFixture {};

TEST_F(SignInTest, EmailSignInReadsTheRecordAndTheRefusalsCarryTheSignInBand) {
    const std::string uid = SignedInUser("ploy@example.com");
    App().Auth().SignOut();

    auto record = Result(Pod().Login("ploy@example.com", PASSWORD));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->nickName, "Ploy");
    EXPECT_EQ(record->botGender, foundation::BotGender::Female);
    EXPECT_EQ(Pod().GetUserID(), uid);
    // Compares the pointers, so an equal copy would not pass: a change made through one holder
    // must be seen through the other.
    EXPECT_EQ(Pod().GetUserBean(), Repository().userBean) << "pod and repository share the record";

    struct Case {
        const char* email;
        const char* password;
        int code;
        const char* message;
    };
    for (const Case& c : {Case{"ploy@example.com", "wrong-pass", 1012, "WrongPassword"},
                          Case{"nobody@example.com", PASSWORD, 1014, "UserNotFound"},
                          Case{"not-an-address", PASSWORD, 1011, "InvalidEmail"}}) {
        Outcome<std::shared_ptr<UserBean>> failed = Await(Pod().Login(c.email, c.password));
        ASSERT_TRUE(failed.error) << c.email;
        // The outcome holds an exception_ptr, and rethrowing it is the way to reach the typed
        // error. The last handler turns any other type into a failure of this test.
        try {
            std::rethrow_exception(failed.error);
        } catch (const ErrorObject& error) {
            EXPECT_EQ(error.ErrorCode(), c.code) << c.email;
            EXPECT_EQ(error.Message(), c.message);
            // The backend's own error must stay reachable inside the wrapper, so that the cause is
            // not lost behind the code.
            EXPECT_TRUE(foundation::BackendErrorExtension::FindFirst<platform::backend::AuthError>(error.InnerException()));
        } catch (...) {
            ADD_FAILURE() << "not an ErrorObject: " << Message(failed.error);
        }
    }
    EXPECT_EQ(Pod().GetUserBean(), Repository().userBean) << "a failed sign-in leaves the cache";
    EXPECT_EQ(Repository().user->uid, uid);
}

TEST_F(SignInTest, NobodySignedInIsCannotLogin2000) {
    // No account is made in this test, so there is neither a session nor a cached record to fall
    // back on.
    Outcome<std::shared_ptr<UserBean>> read = Await(Pod().GetUserData(false));
    ASSERT_TRUE(read.error);
    try {
        std::rethrow_exception(read.error);
    } catch (const ErrorObject& error) {
        EXPECT_EQ(error.ErrorCode(), 2000);
        EXPECT_EQ(error.Message(), "Cannot Login");
    }
}

TEST_F(SignInTest, TheCachedRecordIsReturnedWithoutAReadUntilFetchIsAsked) {
    const std::string uid = SignedInUser();
    auto first = Result(Pod().GetUserData(false));
    ASSERT_TRUE(first);
    // Changes the stored document without going through the pod, so the old name can now come from
    // the cache alone and the new one from a real read.
    embedded->Store().Merge("users/" + uid, {{"nickName", platform::backend::Value("Changed elsewhere")}});

    EXPECT_EQ(Result(Pod().GetUserData(false)), first) << "no backend read with a cached record";
    auto reread = Result(Pod().GetUserData(true));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->nickName, "Changed elsewhere");
    EXPECT_EQ(Pod().GetUserBean(), reread);
    EXPECT_EQ(Repository().userBean, reread);
}

TEST_F(SignInTest, TheSignedInAccountIsFoundAgainAfterARestartOfTheApp) {
    const std::string uid = SignedInUser();
    // A new run: the providers start empty but the sign-in service keeps the session.
    Repository().user.reset();
    // Both copies in the repository are dropped, while App().Auth() keeps its user. Even with
    // false as its argument the call must then read the record and restore the user.
    Repository().userBean.reset();
    auto record = Result(Pod().GetUserData(false));
    ASSERT_TRUE(record);
    EXPECT_EQ(Repository().user->uid, uid);
}

TEST_F(SignInTest, AWorkerCompletionReachesTheRecordOnlyOnTheMainThread) {
    SignedInUser();
    auto before = Repository().userBean;
    Outcome<std::shared_ptr<UserBean>> outcome;
    bool delivered = false;
    // Subscribes by hand and does not use Await, since Await would run the frames whose absence is
    // tested here.
    auto subscription = Pod().GetUserData(true).Subscribe([&](const std::shared_ptr<UserBean>& record) {
        outcome.value = record;
        outcome.deliveredOnMain = runtime.IsMainThread();
        delivered = true;
    });
    // The read completes on a worker; without a frame nothing may change.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The sleep lets real time pass without stepping the runtime, so a finished read still has no
    // frame to be delivered in. PumpUntil below provides the frames.
    EXPECT_FALSE(delivered);
    EXPECT_EQ(Repository().userBean, before);
    EXPECT_EQ(Pod().GetUserBean(), nullptr);

    ASSERT_TRUE(PumpUntil([&] { return delivered; }));
    EXPECT_TRUE(outcome.deliveredOnMain);
    EXPECT_NE(Repository().userBean, before);
    EXPECT_EQ(Pod().GetUserBean(), Repository().userBean);
}

TEST_F(SignInTest, LogOutClearsIsLoginSignsOutAndKeepsTheRecord) {
    SignedInUser();
    auto record = Result(Pod().GetUserData(false));
    preferences->SetInt(UserPod::IS_LOGIN, 1);

    Pod().LogOut();

    // Opens the preferences again by their folder instead of asking the held object. The default
    // of -1 tells a missing key from a stored 0.
    EXPECT_EQ(platform::prefs::Preferences::Open(folder / "prefs")->GetInt(UserPod::IS_LOGIN, -1), 0) << "saved at once";
    EXPECT_FALSE(App().Auth().CurrentUser());
    EXPECT_EQ(Pod().GetUserBean(), record);
}

TEST_F(SignInTest, AnAppleSignInWithoutACredentialFailsAtOnce) {
    AppleBean profile;
    profile.id = "apple-user";
    // The profile carries an id and no credential. The error has an empty message, and the
    // repository must not hold a user after the refusal.
    Outcome<platform::backend::UserInfo> outcome = Await(Repository().LoginApple(profile, "nonce"));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(Message(outcome.error), "");
    EXPECT_FALSE(Repository().user);
}

TEST_F(SignInTest, CheckIsDataAlreadyFilled) {
    struct Case {
        const char* phone;
        const char* citizenID;
        bool filled;
    };
    Pod().userBean = std::make_shared<UserBean>();
    // The two fields treat a dash differently: "-" counts as missing for the phone number but as
    // filled for the citizen ID. An empty string counts as missing for either.
    for (const Case& c : {Case{"-", "1234567890123", false}, Case{"", "1234567890123", false},
                          Case{"0812345678", "", false}, Case{"0812345678", "-", true}}) {
        Pod().userBean->phoneNumber = c.phone;
        Pod().userBean->citizenID = c.citizenID;
        EXPECT_EQ(Pod().CheckIsDataAlreadyFilled(), c.filled) << c.phone << " / " << c.citizenID;
    }
}

} // namespace
} // namespace accounts::testing

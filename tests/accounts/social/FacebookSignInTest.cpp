/*
 * Runs Facebook sign-in from the picker to the repository's user, and checks what the caller is
 * told: true for an account with a user document, false for one without, an error when nobody was
 * signed in. The picker is answered from a callback handed to Run, and failures are set on the SDK
 * before the call they should hit. Several tests sign in twice with a log-out between, since what
 * the SDK and the beans keep from the first person must not leak into the second sign-in.
 */
#include "SocialSignInFixture.h"

#include "accounts/social/FacebookRepository.h"
#include "accounts/social/FacebookService.h"

namespace accounts::testing {

using platform::backend::UserInfo;

class FacebookSignInTest : public SocialSignInFixture {
protected:
    // Positions in the picker. The tests below rely on what each account holds: PRIVATE is the one
    // that shares no address.
    static constexpr size_t SOMCHAI = 0;
    static constexpr size_t PLOY = 1;
    static constexpr size_t PRIVATE = 2;

    void SetUp() override { Facebook().Init(); }

    Outcome<bool> SignInAs(size_t account) {
        return Run(Facebook().Login(), [this, account] { Picker().Choose(account); });
    }

    // Gives the signed-in Facebook account its user document, as registration does.
    void Register() {
        // Needs a sign-in first: the address comes from the bean which that sign-in filled.
        RegisterBean bean = NewRegistration(Facebook().facebookBean->email);
        Outcome<platform::rx::Unit> done = Await(Pod().Register(bean, true, false));
        ASSERT_FALSE(done.error) << Message(done.error);
    }
};

TEST_F(FacebookSignInTest, NewAccountSignsInWithoutUserDocument) {
    LogLines log;
    Outcome<bool> outcome = SignInAs(SOMCHAI);
    ASSERT_FALSE(outcome.error) << Message(outcome.error);
    EXPECT_EQ(outcome.value, false);
    ASSERT_TRUE(Facebook().facebookBean);
    EXPECT_EQ(Facebook().facebookBean->first_name, "สมชาย");
    EXPECT_EQ(Facebook().facebookBean->last_name, "ใจดี");
    EXPECT_EQ(Facebook().facebookBean->email, "somchai.test@example.com");
    EXPECT_FALSE(Facebook().facebookBean->accessToken.empty());
    ASSERT_TRUE(Repository().user);
    EXPECT_EQ(Repository().user->providerId, "facebook.com");
    EXPECT_TRUE(log.Contains("User signed in successfully"));
    EXPECT_EQ(Sdk().ActivationCount(), 1);
}

TEST_F(FacebookSignInTest, RegisteredAccountAnswersTrue) {
    ASSERT_FALSE(SignInAs(PLOY).error);
    Register();
    Pod().LogOut();
    // The same account answered false before Register; only the user document changes the answer
    // to true.
    Outcome<bool> again = SignInAs(PLOY);
    ASSERT_FALSE(again.error) << Message(again.error);
    EXPECT_EQ(again.value, true);
}

TEST_F(FacebookSignInTest, AccountWithoutSharedAddressHasEmptyEmail) {
    ASSERT_FALSE(SignInAs(PRIVATE).error);
    // A missing address arrives as empty text and the sign-in still succeeds, so users of the bean
    // must expect an empty email.
    EXPECT_EQ(Facebook().facebookBean->email, "");
    EXPECT_EQ(Facebook().facebookBean->first_name, "Nok");
}

// The failures the sign-in panel shows in its own dialog (code 1100): each ends the stream with
// an error and signs nobody in.
TEST_F(FacebookSignInTest, FailuresEndTheStreamWithoutSignIn) {
    // arrange prepares the SDK before the login and answer acts on the open picker; a row leaves
    // empty the one it has no use for.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> answer;
        const char* message;
    };
    const Case cases[] = {
        {"cancel", {}, [this] { Picker().Cancel(); }, FacebookService::USER_CANCELLED},
        {"provider error", [this] { Sdk().FailNextLogin("Facebook is unreachable."); }, {},
         "Facebook is unreachable."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogLines log;
        // Calling an empty std::function throws std::bad_function_call.
        if (c.arrange) {
            c.arrange();
        }
        Outcome<bool> outcome = Run(Facebook().Login(), c.answer);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(Message(outcome.error), c.message);
        EXPECT_EQ(CodeOf(outcome.error), -1);
        EXPECT_FALSE(outcome.value);
        EXPECT_FALSE(Repository().user) << "no authentication call";
        EXPECT_FALSE(Picker().IsOpen());
    }
}

TEST_F(FacebookSignInTest, SdkThatFailedToInitialiseFailsTheSignIn) {
    // SetUp has already initialised the SDK, so the platform is taken down and set up again; the
    // failure is then armed before the Init it should hit.
    platform::social::SocialPlatform::Uninstall();
    SocialSignInPlatform::Ensure();
    Sdk().FailNextInit();
    LogLines log;
    Facebook().Init();
    EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
    Outcome<bool> outcome = Run(Facebook().Login());
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(pickerOpened);
    EXPECT_FALSE(Repository().user);
}

// After a log-out the next person on the device is asked for, not signed in with the cached
// profile and token of the one before.
TEST_F(FacebookSignInTest, AfterLogOutFacebookIsAskedAgain) {
    ASSERT_FALSE(SignInAs(SOMCHAI).error);
    // A copy, because the second sign-in replaces the repository's user.
    const std::string first = Repository().user->uid;
    Pod().LogOut();

    // Still true from the first sign-in; without the reset the check below would prove nothing
    // about the second.
    pickerOpened = false;
    Outcome<bool> second = SignInAs(PLOY);
    ASSERT_FALSE(second.error) << Message(second.error);
    EXPECT_TRUE(pickerOpened);
    ASSERT_TRUE(Repository().user);
    EXPECT_NE(Repository().user->uid, first);
    EXPECT_EQ(Facebook().facebookBean->email, "ploy.test@example.com");
    // Service and repository are both asked for their bean, so that neither goes on showing the
    // person before.
    EXPECT_EQ(foundation::RepositoryProvider::Instance().Get<FacebookRepository>().facebookBean->email,
              "ploy.test@example.com");

    // Cancelling while the SDK still holds the last token signs nobody in.
    Pod().LogOut();
    // Emptied by hand, so a user found below could only come from the cancelled login.
    Repository().user.reset();
    Outcome<bool> cancelled = Run(Facebook().Login(), [this] { Picker().Cancel(); });
    ASSERT_TRUE(cancelled.error);
    EXPECT_EQ(Message(cancelled.error), FacebookService::USER_CANCELLED);
    EXPECT_FALSE(Repository().user);
    EXPECT_FALSE(App().Auth().CurrentUser());
}

TEST_F(FacebookSignInTest, AppClockStandsStillWhileFacebookCoversIt) {
    // Stays empty if the callback never runs, which then fails the comparison with 0; a plain
    // float starting at 0 would pass unnoticed.
    std::optional<float> scaleWhileOpen;
    Outcome<bool> outcome = Run(Facebook().Login(), [this, &scaleWhileOpen] {
        scaleWhileOpen = runtime.TimeScale();
        Picker().Choose(SOMCHAI);
    });
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(scaleWhileOpen, 0.0f);
    EXPECT_EQ(runtime.TimeScale(), 1.0f);
}

// Absent keys and values of the wrong type both read as empty text: in the second answer
// first_name is the number 7 and becomes "", while id is still taken. Text that is not JSON
// throws, so a caller has to be ready for std::invalid_argument.
TEST(FacebookBeanTest, MapsTheGraphAnswerByKey) {
    FacebookBean full = FacebookBean::FromJson(R"({"id":"1","first_name":"A","last_name":"B","email":"a@b.co"})");
    EXPECT_EQ(full.id, "1");
    EXPECT_EQ(full.email, "a@b.co");
    FacebookBean partial = FacebookBean::FromJson(R"({"id":"2","first_name":7})");
    EXPECT_EQ(partial.id, "2");
    EXPECT_EQ(partial.first_name, "");
    EXPECT_EQ(partial.email, "");
    EXPECT_THROW(FacebookBean::FromJson("not json"), std::invalid_argument);
}

} // namespace accounts::testing

/*
 * Runs registration and the record writes that follow it against the fixture's backend, then
 * compares three views of one user: the stored document, the record the repository holds and the
 * record a call returns. A test first signs a user up, then repeats or edits the write, and reads
 * the document afresh through StoredUserDocument. The rules under test are that balance, seen
 * tutorials, province and creation date survive later writes, and that a one-field write leaves
 * the other keys alone. The remaining tests cover the address check, the error for a second
 * account and the test for an existing document.
 */
#include "AccountsFixture.h"

#include "accounts/record/UserService.h"
#include "foundation/errors/ErrorObject.h"

namespace accounts::testing {
namespace {

using platform::backend::Value;
using platform::backend::ValueArray;

class RegistrationTest : public AccountsFixture {};

TEST_F(RegistrationTest, RegistrationCreatesTheUserDocumentWithAZeroBalance) {
    const std::string uid = SignedInUser("ploy@example.com");
    ASSERT_FALSE(uid.empty());

    auto stored = StoredUserDocument(uid);
    EXPECT_EQ(stored.at("point"), Value(0));
    EXPECT_EQ(stored.at("citizenID"), Value(""));
    EXPECT_EQ(stored.at("address"), Value(""));
    EXPECT_EQ(stored.at("saveTutorial"), Value(ValueArray{}));
    EXPECT_EQ(stored.at("botGender"), Value("Female"));
    EXPECT_EQ(stored.at("province"), Value("Bangkok"));
    EXPECT_EQ(stored.at("email"), Value("ploy@example.com"));
    EXPECT_EQ(stored.at("birthday").AsTimestamp(), UserBean::MIN_TIMESTAMP);
    // The creation time cannot be known exactly, so its age is bounded instead: a document dated
    // more than five minutes before the device's present time fails.
    auto created = stored.at("dateCreate").AsTimestamp().ToTimePoint();
    EXPECT_LE(foundation::DeviceClock::UtcNow() - created, std::chrono::minutes(5)) << "the device clock's time";

    // Stops the test before the dereferences below if the repository holds no record. The birthday
    // is then compared in its second form, a date here and a timestamp in the document.
    ASSERT_TRUE(Repository().userBean);
    EXPECT_EQ(Repository().userBean->point, 0);
    EXPECT_EQ(Repository().userBean->birthday, UserBean::MIN_DATE);
    EXPECT_TRUE(Repository().userBean->saveTutorial.empty());
}

TEST_F(RegistrationTest, ARetriedCreationKeepsTheCreditedBalanceAndTheSeenTutorials) {
    const std::string uid = SignedInUser();
    // The credit and the tutorial write must come before the repeated registration. A new document
    // starts at 0 points with an empty list, so 50 and {0, 2} are what would be lost if those
    // starting values were written again.
    ASSERT_EQ(CreditRegisterBonus(), 50);
    ASSERT_FALSE(Await(Repository().UpdateSaveTutorial({0, 2})).error);

    RegisterBean again = NewRegistration("ploy@example.com");
    again.NickName = "Ploy again";
    // Repeats the creation for the user who is already signed in, with one changed name, so that
    // the keys that must change and the keys that must stay can be told apart.
    Outcome<std::shared_ptr<UserBean>> retried = Await(Repository().Register(again, true, false));
    ASSERT_FALSE(retried.error) << Message(retried.error);

    auto stored = StoredUserDocument(uid);
    EXPECT_EQ(stored.at("point"), Value(50));
    EXPECT_EQ(stored.at("saveTutorial"), Value(ValueArray{Value(0), Value(2)}));
    EXPECT_EQ(stored.at("nickName"), Value("Ploy again")) << "the creation keys are written again";
    EXPECT_EQ((*retried.value)->point, 50);
    EXPECT_EQ((*retried.value)->saveTutorial, (std::vector<int32_t>{0, 2}));
}

TEST_F(RegistrationTest, TheWholeRecordWriteKeepsBalanceTutorialsProvinceAndCreationDate) {
    const std::string uid = SignedInUser();
    ASSERT_EQ(CreditRegisterBonus(), 50);
    ASSERT_FALSE(Await(Repository().UpdateSaveTutorial({1})).error);
    Result(Pod().GetUserData(true));
    // Taken after the credit and the tutorial write, so the comparison at the end is with the
    // document as it stood just before the whole-record write.
    auto before = StoredUserDocument(uid);

    // As the SOS personal-data form builds it: the balance the app last held, no tutorials.
    auto form = std::make_shared<UserBean>("ploy@example.com", "Ploy", "Ploy", "Sukjai", UserBean::MIN_DATE,
                                           "1234567890123", "0899999999", "1 Sukhumvit", "Triam Udom",
                                           foundation::BotGender::Female, 0);
    // The form carries 0 points and no tutorials while the document holds 50 and {1}. Writing the
    // form as it is would lose both, so the values checked below have to come from what was there
    // before.
    Outcome<std::shared_ptr<UserBean>> written = Await(Repository().EditUserData(form));
    ASSERT_FALSE(written.error) << Message(written.error);
    // Comparing shared pointers compares identity: the repository now holds this very object, not
    // a copy. The merged tutorials and balance must therefore appear in the caller's form too.
    EXPECT_EQ(Repository().userBean, form);
    EXPECT_EQ(form->saveTutorial, (std::vector<int32_t>{1})) << "the held record keeps the tutorials seen";
    EXPECT_EQ(form->point, 50) << "and the balance";

    auto stored = StoredUserDocument(uid);
    EXPECT_EQ(stored.at("phoneNumber"), Value("0899999999"));
    EXPECT_EQ(stored.at("citizenID"), Value("1234567890123"));
    EXPECT_EQ(stored.at("point"), Value(50));
    EXPECT_EQ(stored.at("saveTutorial"), Value(ValueArray{Value(1)}));
    // The form is built without a province or a creation date, so these two are compared with the
    // earlier document rather than with fixed values.
    EXPECT_EQ(stored.at("province"), before.at("province"));
    EXPECT_EQ(stored.at("dateCreate"), before.at("dateCreate"));
}

TEST_F(RegistrationTest, OneFieldWritesChangeOnlyTheirKeyAndTheSharedRecord) {
    const std::string uid = SignedInUser();
    // Fetched before the write on purpose: the last check reads the new school through this older
    // pointer, which works only if the pod and the repository share one record.
    auto record = Result(Pod().GetUserData(false));
    auto before = StoredUserDocument(uid);

    ASSERT_FALSE(Await(Repository().UpdateSchool("-")).error);
    auto stored = StoredUserDocument(uid);
    EXPECT_EQ(stored.at("schoolName"), Value("-"));
    // With the changed key taken out of both copies, one map comparison covers the rest of the
    // document, and a key added, dropped or altered by the write fails it.
    stored.erase("schoolName");
    before.erase("schoolName");
    EXPECT_EQ(stored, before);
    EXPECT_EQ(record->schoolName, "-") << "the pod's record is the repository's";
}

TEST_F(RegistrationTest, TheEmailCheckAsksForSignInAddressesAndNeedsNoQueryOfOtherUsers) {
    SignedInUser("ploy@example.com");
    struct Case {
        const char* email;
        bool inUse;
    };
    // The second address differs from the registered one in the case of a single letter and must
    // still count as in use.
    for (const Case& c : {Case{"ploy@example.com", true}, Case{"Ploy@example.com", true}, Case{"nobody@example.com", false}}) {
        EXPECT_EQ(Result(Pod().GetUserData(false)) != nullptr, true);
        EXPECT_EQ(Result(Repository().IsEmailAlreadyRegister(c.email)), c.inUse) << c.email;
    }
    // The same question has to work with nobody signed in, which is the situation of someone about
    // to register.
    App().Auth().SignOut();
    EXPECT_TRUE(Result(Repository().IsEmailAlreadyRegister("ploy@example.com"))) << "asked before sign-up";
}

TEST_F(RegistrationTest, ASecondAccountForTheSameAddressIsAPlainErrorNamedByTheSignInService) {
    SignedInUser("ploy@example.com");
    Outcome<platform::rx::Unit> second = Await(Pod().Register(NewRegistration("ploy@example.com"), false, false));
    ASSERT_TRUE(second.error);
    // The outcome carries an exception pointer, so rethrowing is the way to learn its type. The
    // handler for ErrorObject stands first so that the general one cannot take such an error
    // before it.
    try {
        std::rethrow_exception(second.error);
    } catch (const foundation::ErrorObject&) {
        ADD_FAILURE() << "registration errors carry no app code";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "EmailAlreadyInUse");
    }
}

TEST_F(RegistrationTest, IsRegisterTellsWhetherTheDocumentExists) {
    SignedInUser("ploy@example.com");
    EXPECT_TRUE(Result(Repository().IsRegister()));
    // Created ahead of the second check, whose log line is looked up at the end.
    LogLines log;
    auto account = App().Auth().CreateUserWithEmailAndPassword("new@example.com", PASSWORD);
    account.Wait();
    // The account is made directly with the auth service, so no user document is written. Handing
    // its user to the repository by hand gives IsRegister an account that exists without a
    // document.
    Repository().user = account.Result();
    EXPECT_FALSE(Result(Repository().IsRegister()));
    EXPECT_TRUE(log.Contains(account.Result().uid + ":False"));
}

} // namespace
} // namespace accounts::testing

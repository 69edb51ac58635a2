// Whether an address is in use is a question about accounts, not about what users type into their
// profiles: a contact address can keep nobody from registering, and a profile edit to another
// account's sign-in address is refused, by the profile's dialog and by the backend.

#include "ProfileSettingsFixture.h"

#include "accounts/profile/EditProfileButtonPod.h"
#include "foundation/input/RegistField.h"
#include "platform/backend/FirestoreError.h"
#include "platform/ui/RichInputField.h"

#include <string>
#include <vector>

namespace accounts::testing {
namespace {

class EmailInUseTest : public AccountsFixture {};

TEST_F(EmailInUseTest, AContactAddressKeepsNobodyFromRegisteringAndTheAnswerFollowsTheSignInAddresses) {
    SignedInUser("ploy@example.com");
    ASSERT_FALSE(Await(Repository().UpdateEmail("nok@example.com")).error) << "a free address is the user's to type";
    struct Case {
        const char* email;
        bool inUse;
    };
    for (const Case& c : {Case{"nok@example.com", false}, Case{"ploy@example.com", true},
                          Case{" Ploy@Example.com ", true}, Case{"nobody@example.com", false}}) {
        EXPECT_EQ(Result(Repository().IsEmailAlreadyRegister(c.email)), c.inUse) << c.email;
    }

    App().Auth().SignOut();
    ASSERT_FALSE(Await(Pod().Register(NewRegistration("nok@example.com"), false, false)).error);
    EXPECT_TRUE(Result(Repository().IsEmailAlreadyRegister("nok@example.com")));
}

TEST_F(EmailInUseTest, TheBackendRefusesAContactAddressThatIsAnotherAccountsSignInAddress) {
    const std::string uid = SignedInUser("ploy@example.com");
    ASSERT_FALSE(Await(Repository().UpdateEmail("nok@example.com")).error);
    embedded->Auth().CreateUserWithEmailAndPassword("nok@example.com", PASSWORD);   // signs up meanwhile
    embedded->Auth().CreateUserWithEmailAndPassword("dao@example.com", PASSWORD);

    // Kept as it was, the address may stay: the whole-record write sends it again.
    auto record = Result(Pod().GetUserData(true));
    ASSERT_TRUE(record);
    EXPECT_FALSE(Await(Repository().EditUserData(record)).error);

    Outcome<platform::rx::Unit> refused = Await(Repository().UpdateEmail("dao@example.com"));
    ASSERT_TRUE(refused.error);
    EXPECT_NE(Message(refused.error).find("another account"), std::string::npos) << Message(refused.error);
    EXPECT_EQ(StoredUserDocument(uid).at("email").AsString(), "nok@example.com");
    EXPECT_EQ(Repository().userBean->email, "nok@example.com") << "a refused write leaves the cache";

    EXPECT_FALSE(Await(Repository().UpdateEmail("ploy@example.com")).error) << "the user's own sign-in address";
}

class ProfileEmailTest : public ProfileSettingsFixture {};

TEST_F(ProfileEmailTest, AnotherAccountsAddressTypedIntoTheProfileShowsTheUsedAddressDialogAndIsNotWritten) {
    embedded->Auth().CreateUserWithEmailAndPassword("nok@example.com", PASSWORD);   // an account without a record
    OpenHome();
    foundation::PodProvider::Instance().Get<EditProfileButtonPod>().ChangeEditState(EditProfileState::email);
    GoTo("Profile/ProfileEdit/Show");
    Settle();
    Editor().FieldOf(EditProfileState::email)->inputField->SetText("nok@example.com");
    ASSERT_TRUE(Tap(Editor().SubmitButton.Get()));
    Settle();

    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, L("register_error_used_email_header_text"));
    EXPECT_EQ(dialogs[0].message, L("register_error_used_email_desc_text"));
    EXPECT_EQ(StoredUserDocument(uid).at("email").AsString(), "ploy@example.com");
}

} // namespace
} // namespace accounts::testing

/*
 * Signs in with Apple through the service and checks that the places which remember the person
 * agree: the service's bean, the Apple user id in the preferences and the repository's user. The
 * main fixture switches support on and runs Init before each test, while a second, bare fixture
 * leaves the switch as shipped and expects refusals. The stored id has a life of its own:
 * credential checks, a revocation notice and Apple().LogOut() clear it, and Pod().LogOut() ends
 * the session separately.
 */
#include "SocialSignInFixture.h"

#include "accounts/social/AppleRepository.h"
#include "accounts/social/AppleService.h"
#include "platform/social/AppleAuthorizationError.h"
#include "platform/social/Crypto.h"
#include "platform/social/Nonce.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <set>

namespace accounts::testing {

using platform::prefs::Preferences;
using platform::social::AppleSignInSupport;
using platform::social::SocialPlatform;

class AppleSignInTest : public SocialSignInFixture {
protected:
    // Position of the account in the picker; the names and the address expected below are this
    // account's.
    static constexpr size_t PLOY = 1;

    // Support has to be on before Init, since with the switch off there is no manager to sign in
    // with. A failed Init is fatal here, so gtest skips the test body.
    void SetUp() override {
        AppleSignInSupport::SetSupported(true);
        ASSERT_FALSE(Run(Apple().Init()).error);
    }

    Outcome<bool> SignInAs(size_t account) {
        return Run(Apple().Login(), [this, account] { Picker().Choose(account); });
    }
    bool StoredId() { return Preferences::Default().HasKey(AppleService::AppleUserIdKey); }
    std::string StoredUser() { return Preferences::Default().GetString(AppleService::AppleUserIdKey); }

    // The nonce claim Apple put in the identity token of the last sign-in.
    std::string NonceClaim() {
        // A token is header.payload.signature. For "aa.bbbb.cc" the dots are at 2 and 7, so
        // substr(3, 4) cuts out "bbbb", the payload.
        const std::string& token = Apple().AppleBean->credential->identityToken;
        size_t first = token.find('.');
        size_t second = token.find('.', first + 1);
        std::string payload;
        EXPECT_TRUE(platform::social::Crypto::Base64UrlDecode(token.substr(first + 1, second - first - 1), payload));
        // at() throws when the claim is absent, so a token without a nonce fails the test instead
        // of comparing as empty text.
        return nlohmann::json::parse(payload).at("nonce").get<std::string>();
    }
};

TEST_F(AppleSignInTest, SignInStoresTheAppleUserAndSignsIn) {
    Outcome<bool> outcome = SignInAs(PLOY);
    ASSERT_FALSE(outcome.error) << Message(outcome.error);
    // Failure travels in error; a value of false still comes with a signed-in user, as the checks
    // below show.
    EXPECT_EQ(outcome.value, false);
    ASSERT_TRUE(Apple().AppleBean);
    EXPECT_EQ(Apple().AppleBean->first_name, "พลอย");
    EXPECT_EQ(Apple().AppleBean->email, "ploy.test@example.com");
    EXPECT_EQ(StoredUser(), Apple().AppleBean->id);
    EXPECT_TRUE(Apple().IsAlreadyLoginApple());
    ASSERT_TRUE(Repository().user);
    EXPECT_EQ(Repository().user->providerId, "apple.com");
}

// Apple receives the 64-digit lower-case SHA-256 of a fresh 32-character raw nonce; the backend
// accepted the raw one, so the two belong together.
TEST_F(AppleSignInTest, EachSignInHashesAFreshNonce) {
    std::set<std::string> seen;
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(SignInAs(PLOY).error);
        std::string claim = NonceClaim();
        EXPECT_EQ(claim.size(), 64u);
        for (char c : claim) {
            // isdigit is undefined for negative values, and char may be signed, hence the cast.
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')) << claim;
        }
        seen.insert(claim);
        Pod().LogOut();
    }
    // A reused nonce would give the same hash twice and leave one entry in the set.
    EXPECT_EQ(seen.size(), 2u);
    // A fixed input with a known digest pins the hash itself; the loop above would accept 64 hex
    // digits of anything.
    EXPECT_EQ(platform::social::Nonce::Sha256FromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(AppleSignInTest, SecondSignInKeepsTheNamesAppleGaveFirst) {
    ASSERT_FALSE(SignInAs(PLOY).error);
    Pod().LogOut();
    ASSERT_FALSE(SignInAs(PLOY).error);
    EXPECT_FALSE(Apple().AppleBean->credential->hasFullName);   // Apple sent no name this time
    // With no name in this credential, both names must come from what was kept after the first
    // sign-in.
    EXPECT_EQ(Apple().AppleBean->first_name, "พลอย");
    EXPECT_EQ(Apple().AppleBean->last_name, "สุขใจ");
    EXPECT_EQ(Apple().AppleBean->email, "ploy.test@example.com");
}

TEST_F(AppleSignInTest, CancelFailsWith1001) {
    Outcome<bool> outcome = Run(Apple().Login(), [this] { Picker().Cancel(); });
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(CodeOf(outcome.error), 1001);
    EXPECT_FALSE(StoredId());
    EXPECT_FALSE(Repository().user);
}

// Only an authorised credential answers true; every other state deletes the stored id and
// answers false, so the caller signs out and nothing signs the old account in automatically.
TEST_F(AppleSignInTest, CredentialStateTable) {
    // arrange runs between sign-in and check and is handed the stored user id. authorised is both
    // the expected answer and whether the id is still stored afterwards.
    struct Case {
        const char* name;
        std::function<void(const std::string& user)> arrange;
        bool authorised;
    };
    // Two rows change the state of the real account at the provider; "not found" instead swaps the
    // stored id for one that belongs to no account.
    const Case cases[] = {
        {"authorized", [](const std::string&) {}, true},
        {"revoked", [](const std::string& user) { SocialPlatform::AppleProvider().Revoke(user); }, false},
        {"transferred", [](const std::string& user) { SocialPlatform::AppleProvider().Transfer(user); }, false},
        {"not found", [](const std::string&) { Preferences::Default().SetString(AppleService::AppleUserIdKey, "000.unknown"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(SignInAs(PLOY).error);
        c.arrange(StoredUser());
        Outcome<bool> check = Run(Apple().CheckCredential());
        // A credential that is no longer good is an answer of false, not an error.
        ASSERT_FALSE(check.error) << Message(check.error);
        EXPECT_EQ(check.value, c.authorised);
        EXPECT_EQ(StoredId(), c.authorised);
        // Both log-outs are needed for a fresh next row: the first ends the session, the second
        // clears the id that the authorised row leaves stored.
        Pod().LogOut();
        Apple().LogOut();
    }
}

// A request that could not be answered says nothing about the account, so unlike the refused
// states above it ends in an error and keeps the stored id.
TEST_F(AppleSignInTest, FailedCredentialRequestFailsWithAppleCode) {
    ASSERT_FALSE(SignInAs(PLOY).error);
    Apple().GetIAppleAuth()->FailNextCredentialState({platform::social::AppleAuthorizationError::FAILED, "offline"});
    LogLines log;
    Outcome<bool> check = Run(Apple().CheckCredential());
    ASSERT_TRUE(check.error);
    EXPECT_EQ(CodeOf(check.error), 1004);
    EXPECT_EQ(Message(check.error), "offline");
    EXPECT_TRUE(log.Contains("Error while trying to get credential state Failed offline"));
    EXPECT_TRUE(StoredId());
}

TEST_F(AppleSignInTest, RevocationNoticeDeletesTheStoredIdAtTheNextUpdate) {
    ASSERT_FALSE(SignInAs(PLOY).error);
    LogLines log;
    SocialPlatform::AppleProvider().Revoke(StoredUser());
    EXPECT_TRUE(StoredId());   // answers arrive through the per-frame update only
    Apple().GetIAppleAuth()->Update();
    EXPECT_FALSE(StoredId());
    EXPECT_TRUE(log.Contains("Received revoked callback "));
    EXPECT_TRUE(Repository().user) << "nothing else happens at that moment";
}

TEST_F(AppleSignInTest, LogOutForgetsTheStoredId) {
    ASSERT_FALSE(SignInAs(PLOY).error);
    Apple().LogOut();
    EXPECT_FALSE(Apple().IsAlreadyLoginApple());
}

class AppleUnsupportedTest : public SocialSignInFixture {};

TEST_F(AppleUnsupportedTest, SwitchOffByDefaultLeavesNoManagerAndBlocksSignIn) {
    EXPECT_FALSE(AppleSignInSupport::IsCurrentPlatformSupported());
    EXPECT_EQ(Apple().GetIAppleAuth(), nullptr);
    // No picker action is passed, because the login has to fail before a picker opens.
    Outcome<bool> login = Run(Apple().Login());
    ASSERT_TRUE(login.error);
    EXPECT_EQ(CodeOf(login.error), 1003);
    EXPECT_FALSE(pickerOpened);
    Outcome<bool> check = Run(Apple().CheckCredential());
    ASSERT_TRUE(check.error);
    EXPECT_FALSE(Repository().user);
}

} // namespace accounts::testing

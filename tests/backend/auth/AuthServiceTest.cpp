/*
 * Runs AuthService against a real database file in a temporary folder, covering e-mail accounts,
 * sessions, password resets, Facebook and Apple sign-in, and deletion. Time comes from a counter
 * in the fixture, so tests reach an expiry by adding to it instead of waiting. The local Facebook
 * and Apple providers are built on the same "social" folder and the same counter as the service,
 * so the tokens they issue can be checked by it. Failures are compared by the numeric code of the
 * AuthError thrown.
 */
#include "backend/auth/AuthService.h"
#include "backend/auth/PasswordHasher.h"
#include "platform/backend/AccountRules.h"
#include "platform/backend/AuthError.h"
#include "platform/social/LocalAppleProvider.h"
#include "platform/social/LocalFacebookProvider.h"
#include "platform/social/Nonce.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

using backend::auth::AuthService;
using backend::auth::PasswordHasher;
using backend::store::Database;
using platform::backend::AccountRules;
using platform::backend::AuthError;
using platform::backend::Timestamp;
using platform::social::LocalAppleProvider;
using platform::social::LocalFacebookProvider;
using platform::social::Nonce;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, database and service, so accounts made in one test cannot
// collide with those of another.
class AuthServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/auth-test-XXXXXX";
        folder = ::mkdtemp(pattern);
        database = std::make_unique<Database>(folder / "backend.sqlite");
        // The clock lambda reads the member at the time of each call, so a change to now takes
        // effect in the service at once.
        auth = std::make_unique<AuthService>(*database, folder / "social", [this] { return Timestamp::FromMicros(now); });
    }
    void TearDown() override {
        // The service was built on a reference to the database, so it goes first. The database is
        // closed before its files are deleted.
        auth.reset();
        database.reset();
        fs::remove_all(folder);
    }
    // Turns an outcome into a number: 0 when the action returns, otherwise the code of the
    // AuthError. Other exception types are not caught and fail the test.
    int CodeOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const AuthError& error) {
            return error.Code();
        }
        return 0;
    }
    // Joins the database file with its side files. In write-ahead mode SQLite keeps recent changes
    // in the "-wal" file until a checkpoint, so the main file alone could lack them. A file that
    // does not exist adds nothing.
    std::string FileBytes() {
        std::string all;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::ifstream in(folder / (std::string("backend.sqlite") + suffix), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
    // The providers count in whole seconds while the service counts in microseconds; both views
    // come from the same counter.
    std::int64_t SecondsNow() const { return now / 1000000; }

    fs::path folder;
    // A fixed start, 1,700,000,000 seconds expressed in microseconds, keeps the results
    // independent of the real date.
    std::atomic<std::int64_t> now{1'700'000'000LL * 1000000};
    std::unique_ptr<Database> database;
    std::unique_ptr<AuthService> auth;
};

} // namespace

TEST(PasswordHasherTest, SaltedAndVerifiable) {
    std::string a = PasswordHasher::Hash("secret1");
    std::string b = PasswordHasher::Hash("secret1");
    EXPECT_NE(a, b);   // fresh salt each time
    EXPECT_TRUE(PasswordHasher::Verify("secret1", a));
    EXPECT_FALSE(PasswordHasher::Verify("secret2", a));
    // Keeps what follows the round count and puts 1000 in its place. In this form the first '$' is
    // at index 13, after "pbkdf2-sha256", so a search from index 15 finds the one that ends the
    // count.
    EXPECT_FALSE(PasswordHasher::Verify("secret1", "pbkdf2-sha256$1000$" + a.substr(a.find('$', 15) + 1)));   // too cheap
    // A stored value that cannot be parsed counts as a mismatch and does not throw.
    EXPECT_FALSE(PasswordHasher::Verify("secret1", "garbage"));
}

TEST_F(AuthServiceTest, AccountCreationAcceptsExactlyTheClientRules) {
    // What a registration form may let through, by the same rule the form calls.
    const std::string emails[] = {"first_last@example.com", "a+tag@b.io", "1@163.com", "a@x.co", "A@B.IO",
                                  "a@xn--12c1fe0br.xn--o3cw4h", "\u0e19\u0e01@b.io", "a@my_school.ac.th", "a@b-.io",
                                  "a@b.-io", "a@b.12", "a@1.2.3.45", "a@" + std::string(64, 'b') + ".io"};
    int n = 0;
    for (const auto& email : emails) {
        // The expected code is computed from AccountRules, so a change to the rule moves the
        // expectation too, and what is tested is that the service agrees with it.
        int expected = AccountRules::IsAcceptedEmail(email) ? 0 : AuthError::INVALID_EMAIL;
        EXPECT_EQ(CodeOf([&] { auth->CreateUserWithEmailAndPassword(email, "pass1234"); }), expected) << email;
        ++n;
    }
    // The string with a zero byte needs its length of 7 given, or it would end after "abc".
    const std::string passwords[] = {"pass word", "\U0001F600\U0001F600\U0001F600", "\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48",
                                     "abc\tdef", "abcdef\n", std::string("abc\0def", 7), "abc\u0085def", "abcde\xFF"};
    for (const auto& password : passwords) {
        int expected = AccountRules::IsAcceptedPassword(password) ? 0 : AuthError::WEAK_PASSWORD;
        std::string email = "pw" + std::to_string(n++) + "@example.com";
        EXPECT_EQ(CodeOf([&] { auth->CreateUserWithEmailAndPassword(email, password); }), expected) << password;
    }
}

TEST_F(AuthServiceTest, PasswordMinimumCountsCharactersNotBytes) {
    struct Case {
        const char* password;
        int code;
    };
    const Case cases[] = {
        {"\u0e01\u0e02", AuthError::WEAK_PASSWORD},   // "กข": 6 bytes, 2 characters
        {"\u0e01\u0e02\u0e04\u0e07\u0e08\u0e09", 0},   // "กขคงจฉ"
        {"abcde", AuthError::WEAK_PASSWORD},
        {"abcdef", 0},
        {"abcde\xFF", AuthError::WEAK_PASSWORD},   // six bytes, not UTF-8
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string email = "len" + std::to_string(n++) + "@example.com";
        EXPECT_EQ(CodeOf([&] { auth->CreateUserWithEmailAndPassword(email, c.password); }), c.code) << c.password;
    }
    // The numbering starts at 0, so len1 belongs to the second row, whose six-character password
    // was accepted. The reset must apply the same minimum as creation does.
    auto token = auth->CreatePasswordResetToken("len1@example.com");
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(CodeOf([&] { auth->ResetPassword(*token, "\u0e01\u0e02"); }), AuthError::WEAK_PASSWORD);
}

TEST_F(AuthServiceTest, ErrorCodesOfEmailSignInAndCreation) {
    // Stored with capitals on purpose: the rows below use other spellings of the same address.
    auth->CreateUserWithEmailAndPassword("Known@Example.com", "right-password");
    struct Case {
        const char* name;
        std::function<void()> action;
        int code;
    };
    // The codes are written as numbers, which pins their values as well as the choice between
    // them. An empty field has its own code: an empty address gives 13 and not 11, an empty
    // password 10 and not 12. The last row shows that a leading space and a difference in case do
    // not matter when signing in.
    const Case cases[] = {
        {"invalid e-mail", [&] { auth->SignInWithEmailAndPassword("not-an-address", "x123456"); }, 11},
        {"unknown user", [&] { auth->SignInWithEmailAndPassword("nobody@example.com", "x123456"); }, 14},
        {"wrong password", [&] { auth->SignInWithEmailAndPassword("known@example.com", "wrong-password"); }, 12},
        {"missing password", [&] { auth->SignInWithEmailAndPassword("known@example.com", ""); }, 10},
        {"missing e-mail", [&] { auth->SignInWithEmailAndPassword("", "x123456"); }, 13},
        {"create invalid e-mail", [&] { auth->CreateUserWithEmailAndPassword("a@b", "x123456"); }, 11},
        {"create weak password", [&] { auth->CreateUserWithEmailAndPassword("new@example.com", "12345"); }, 16},
        {"create in use, other case", [&] { auth->CreateUserWithEmailAndPassword("KNOWN@example.com", "x123456"); }, 17},
        {"right password", [&] { auth->SignInWithEmailAndPassword(" KNOWN@example.com", "right-password"); }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CodeOf(c.action), c.code) << c.name;
}

TEST_F(AuthServiceTest, AnAccountStoredBeforeTheAddressRuleStillSignsIn) {
    // An older store may hold an address today's rule refuses; its owner must not be locked out.
    auth->CreateUserWithEmailAndPassword("old@example.com", "right-password");
    // Changes the row directly, since creating an account with this address would be refused.
    auto rename = database->Prepare("UPDATE auth_accounts SET email = 'old@b-.io' WHERE email = 'old@example.com'");
    rename.Step();
    // Guards the premise: if the rule came to accept this address, the checks below would show
    // nothing.
    ASSERT_FALSE(AccountRules::IsAcceptedEmail("old@b-.io"));
    // Trimming and case folding still apply to an address that the rule refuses.
    EXPECT_EQ(CodeOf([&] { auth->SignInWithEmailAndPassword("OLD@b-.io ", "right-password"); }), 0);
    EXPECT_TRUE(auth->FindUserByEmail("old@b-.io").has_value());
    // When no account holds the refused address, the answer is about its form, not about an
    // unknown user.
    EXPECT_EQ(CodeOf([&] { auth->SignInWithEmailAndPassword("other@b-.io", "right-password"); }), AuthError::INVALID_EMAIL);
}

TEST_F(AuthServiceTest, SessionsLiveUntilSignOut) {
    auto created = auth->CreateUserWithEmailAndPassword("s@example.com", "pass123");
    EXPECT_EQ(created.user.email, "s@example.com");
    EXPECT_EQ(created.user.providerId, "password");
    auto signedIn = auth->SignInWithEmailAndPassword("s@example.com", "pass123");
    EXPECT_EQ(signedIn.user.uid, created.user.uid);
    // Signing in opens a further session with its own token, and the one from creation stays valid
    // beside it.
    EXPECT_NE(signedIn.token, created.token);
    ASSERT_TRUE(auth->UserForSession(created.token).has_value());
    EXPECT_EQ(auth->UserForSession(created.token)->uid, created.user.uid);
    auth->SignOut(created.token);
    // Ending a session that has already ended must pass without an error.
    auth->SignOut(created.token);
    EXPECT_FALSE(auth->UserForSession(created.token).has_value());
    // Signing out ends the one session named by the token, not the user's others.
    EXPECT_TRUE(auth->UserForSession(signedIn.token).has_value());
    EXPECT_FALSE(auth->UserForSession("").has_value());
    EXPECT_FALSE(auth->UserForSession("made-up").has_value());
}

// Goes through creation, sign-in and reset so that both passwords and both kinds of token have
// passed through the service before the raw files are searched.
TEST_F(AuthServiceTest, NoPasswordOrSessionTokenInTheDatabaseFiles) {
    auto session = auth->CreateUserWithEmailAndPassword("g@example.com", "Plain-Text-Pw-1");
    auth->SignInWithEmailAndPassword("g@example.com", "Plain-Text-Pw-1");
    auto reset = auth->CreatePasswordResetToken("g@example.com");
    ASSERT_TRUE(reset.has_value());
    auth->ResetPassword(*reset, "Second-Plain-Pw-2");
    auth->SignInWithEmailAndPassword("g@example.com", "Second-Plain-Pw-2");
    // Read while the database is still open, which is why FileBytes takes in the side files.
    std::string bytes = FileBytes();
    ASSERT_NE(bytes.find("g@example.com"), std::string::npos);   // the files are really the ones written
    for (const std::string& secret : {std::string("Plain-Text-Pw-1"), std::string("Second-Plain-Pw-2"), session.token, *reset}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    }
}

TEST_F(AuthServiceTest, ResetTokensAreSingleUseAndExpire) {
    auto session = auth->CreateUserWithEmailAndPassword("r@example.com", "old-pass");
    EXPECT_FALSE(auth->CreatePasswordResetToken("unknown@example.com").has_value());
    // A malformed address gives an empty result like an unknown one, not an exception.
    EXPECT_FALSE(auth->CreatePasswordResetToken("bad").has_value());

    // The second request, for the same account in other case, makes the first token useless.
    auto replaced = auth->CreatePasswordResetToken("R@example.com");
    auto token = auth->CreatePasswordResetToken("r@example.com");
    EXPECT_EQ(CodeOf([&] { auth->ResetPassword(*replaced, "new-pass"); }), AuthError::INVALID_CREDENTIAL);
    // A refused password must not use up the token, because the next line still succeeds with it.
    EXPECT_EQ(CodeOf([&] { auth->ResetPassword(*token, "short"); }), AuthError::WEAK_PASSWORD);
    EXPECT_EQ(auth->ResetPassword(*token, "new-pass").email, "r@example.com");
    EXPECT_FALSE(auth->UserForSession(session.token).has_value());   // old sessions end
    EXPECT_EQ(CodeOf([&] { auth->ResetPassword(*token, "third-pass"); }), AuthError::INVALID_CREDENTIAL);
    EXPECT_EQ(CodeOf([&] { auth->SignInWithEmailAndPassword("r@example.com", "old-pass"); }), AuthError::WRONG_PASSWORD);
    EXPECT_EQ(CodeOf([&] { auth->SignInWithEmailAndPassword("r@example.com", "new-pass"); }), 0);

    auto late = auth->CreatePasswordResetToken("r@example.com");
    // Advances by exactly the lifetime: a token of that age has already expired.
    now += AuthService::RESET_TOKEN_LIFETIME_MICROS;
    EXPECT_EQ(CodeOf([&] { auth->ResetPassword(*late, "late-pass"); }), AuthError::INVALID_CREDENTIAL);
}

TEST_F(AuthServiceTest, FacebookSignInTrustsOnlyVerifiedTokens) {
    LocalFacebookProvider facebook(folder / "social", [this] { return SecondsNow(); });
    auto login = facebook.Login({"fb@example.com", "ฟ้า", "ใส"}, {"email"});
    auto first = auth->SignInWithFacebook(login.accessToken);
    EXPECT_EQ(first.user.providerId, "facebook.com");
    EXPECT_EQ(first.user.email, "fb@example.com");
    EXPECT_EQ(first.user.displayName, "ฟ้า ใส");
    // This login does not request the e-mail permission, yet it must lead to the same account.
    EXPECT_EQ(auth->SignInWithFacebook(facebook.Login({"fb@example.com", "ฟ้า", "ใส"}, {}).accessToken).user.uid,
              first.user.uid);

    // Neither an altered token nor the bare user id may stand in for the token that was issued.
    EXPECT_EQ(CodeOf([&] { auth->SignInWithFacebook(login.accessToken + "A"); }), AuthError::INVALID_CREDENTIAL);
    EXPECT_EQ(CodeOf([&] { auth->SignInWithFacebook(login.userId); }), AuthError::INVALID_CREDENTIAL);
    auth->CreateUserWithEmailAndPassword("taken@example.com", "pass123");
    // An address that belongs to a password account is not merged with the Facebook login; the
    // sign-in is refused.
    EXPECT_EQ(CodeOf([&] { auth->SignInWithFacebook(facebook.Login({"taken@example.com", "T", "U"}, {"email"}).accessToken); }),
              AuthError::ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIALS);
    // The lifetime is in seconds and the counter in microseconds, hence the factor. The token that
    // worked at the start is now exactly at its limit.
    now += LocalFacebookProvider::TOKEN_LIFETIME_SECONDS * 1000000LL;
    EXPECT_EQ(CodeOf([&] { auth->SignInWithFacebook(login.accessToken); }), AuthError::INVALID_CREDENTIAL);
}

TEST_F(AuthServiceTest, AppleSignInChecksNonceAndExpiry) {
    LocalAppleProvider apple(folder / "social", [this] { return SecondsNow(); });
    std::string raw = Nonce::GenerateRandomString(32);
    // The provider is given the hash of the nonce, while the service later receives the raw value
    // and has to match the two.
    auto credential = apple.SignIn({"ap@example.com", "A", "P"}, Nonce::Sha256FromRawNonce(raw));
    EXPECT_EQ(CodeOf([&] { auth->SignInWithApple(credential.identityToken, Nonce::GenerateRandomString(32)); }),
              AuthError::INVALID_CREDENTIAL);
    // Handing over the hash in place of the raw value must fail, although the hash is what the
    // provider was given.
    EXPECT_EQ(CodeOf([&] { auth->SignInWithApple(credential.identityToken, Nonce::Sha256FromRawNonce(raw)); }),
              AuthError::INVALID_CREDENTIAL);
    // The two failed attempts above must not have spent the token.
    auto session = auth->SignInWithApple(credential.identityToken, raw);
    EXPECT_EQ(session.user.providerId, "apple.com");
    EXPECT_EQ(session.user.email, "ap@example.com");
    now += LocalAppleProvider::TOKEN_LIFETIME_SECONDS * 1000000LL;
    EXPECT_EQ(CodeOf([&] { auth->SignInWithApple(credential.identityToken, raw); }), AuthError::INVALID_CREDENTIAL);
}

TEST_F(AuthServiceTest, DeleteAccountRemovesEveryRowAndIsIdempotent) {
    LocalFacebookProvider facebook(folder / "social", [this] { return SecondsNow(); });
    auto session = auth->SignInWithFacebook(facebook.Login({"del@example.com", "D", "E"}, {"email"}).accessToken);
    // Puts a row in auth_password_resets, so that the count further down has something to prove
    // for that table.
    auth->CreatePasswordResetToken("del@example.com");
    auth->DeleteAccount(session.user.uid);
    // Deleting a uid that is already gone must not throw.
    auth->DeleteAccount(session.user.uid);
    EXPECT_FALSE(auth->UserForSession(session.token).has_value());
    EXPECT_FALSE(auth->FindUser(session.user.uid).has_value());
    for (const char* table : {"auth_accounts", "auth_provider_links", "auth_sessions", "auth_password_resets"}) {
        // A table name cannot be a bound parameter in SQL, so it is joined into the text; the uid
        // is bound.
        auto count = database->Prepare(std::string("SELECT COUNT(*) FROM ") + table + " WHERE uid = ?1");
        count.Bind(1, session.user.uid);
        ASSERT_TRUE(count.Step());
        EXPECT_EQ(count.ColumnInt(0), 0) << table;
    }
    // The same Facebook person starts afresh.
    EXPECT_NE(auth->SignInWithFacebook(facebook.Login({"del@example.com", "D", "E"}, {"email"}).accessToken).user.uid,
              session.user.uid);
}

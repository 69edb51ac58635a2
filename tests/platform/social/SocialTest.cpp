/*
 * Exercises the local Apple and Facebook sign-in providers together with the verifiers that check
 * their tokens. Provider and verifier never meet directly: they share a folder, where the signing
 * keys are kept, and a clock, which the tests set by hand. A sign-in issues a token of three parts
 * joined by dots, and the verifier turns it into a status plus the claims or profile. The tests
 * for refused tokens change one thing at a time and expect a particular status, not just a
 * failure.
 */
#include "platform/social/AppleTokenVerifier.h"
#include "platform/social/Crypto.h"
#include "platform/social/FacebookTokenVerifier.h"
#include "platform/social/LocalAppleProvider.h"
#include "platform/social/LocalFacebookProvider.h"
#include "platform/social/Nonce.h"
#include "platform/social/SigningKey.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

using namespace platform::social;
namespace fs = std::filesystem;

namespace {

class SocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/social-test-XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    // Keys and sign-in state go with the folder, so no test sees what another one left behind.
    void TearDown() override { fs::remove_all(folder); }
    // Reads the time at each call, so changing now moves the clock of providers and verifiers that
    // already exist. The function holds a pointer to the fixture and must not outlive it.
    UnixClock Clock() {
        return [this] { return now.load(); };
    }

    fs::path folder;
    std::atomic<std::int64_t> now{1'700'000'000};
};

// Swaps one of the three parts and leaves the others as they were: index 0 is the header, 1 the
// claims, 2 the signature. With "h.c.s", index 1 and "x" the result is "h.x.s". The token must
// contain two dots and the index must be 0 to 2.
std::string ReplaceSegment(const std::string& token, int index, const std::string& segment) {
    auto first = token.find('.');
    auto second = token.find('.', first + 1);
    std::string parts[3] = {token.substr(0, first), token.substr(first + 1, second - first - 1),
                            token.substr(second + 1)};
    parts[index] = segment;
    return parts[0] + "." + parts[1] + "." + parts[2];
}

} // namespace

TEST_F(SocialTest, NonceUsesItsAlphabetAndRefusesNonPositiveLength) {
    // Long enough that a character from outside the alphabet would be very likely to turn up.
    std::string nonce = Nonce::GenerateRandomString(2000);
    EXPECT_EQ(nonce.size(), 2000u);
    EXPECT_EQ(nonce.find_first_not_of(Nonce::ALPHABET), std::string::npos);
    // The check above trusts the ALPHABET constant; this one would also notice a W added to it.
    EXPECT_EQ(nonce.find('W'), std::string::npos);
    EXPECT_NE(Nonce::GenerateRandomString(32), Nonce::GenerateRandomString(32));
    EXPECT_THROW(Nonce::GenerateRandomString(0), std::invalid_argument);
    EXPECT_THROW(Nonce::GenerateRandomString(-3), std::invalid_argument);
    // The well-known SHA-256 test value for "abc", expected in lowercase hex.
    EXPECT_EQ(Nonce::Sha256FromRawNonce("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SocialTest, Base64UrlRoundTripsAndRejectsBadText) {
    // Lengths 0 to 3 cover every remainder of the three-byte groups. The last value holds a zero
    // byte, hence the explicit length, and its high bits encode to "__4AAQ", which uses a
    // character that plain Base64 does not have.
    for (std::string bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                              std::string("\xff\xfe\x00\x01", 4)}) {
        std::string back;
        ASSERT_TRUE(Crypto::Base64UrlDecode(Crypto::Base64UrlEncode(bytes), back));
        EXPECT_EQ(back, bytes);
    }
    std::string out;
    // "+" belongs to plain Base64; the URL form writes "-" in its place.
    EXPECT_FALSE(Crypto::Base64UrlDecode("ab+c", out));
    // Four characters make three bytes, and a fifth alone carries 6 bits, too few for another
    // byte.
    EXPECT_FALSE(Crypto::Base64UrlDecode("abcde", out));
    // "Zg" is the encoding of "f". "Zh" has the same first 8 bits but leaves 0001 over, and
    // accepting it would give one value two spellings.
    EXPECT_FALSE(Crypto::Base64UrlDecode("Zh", out));   // non-zero leftover bits
}

TEST_F(SocialTest, SigningKeyIsPrivateAndStable) {
    std::string key = SigningKey::LoadOrCreate(folder, "apple");
    EXPECT_EQ(key.size(), SigningKey::LENGTH);
    // The second call must read the stored key back. A new one would make every token issued
    // earlier fail its signature check.
    EXPECT_EQ(SigningKey::LoadOrCreate(folder, "apple"), key);
    EXPECT_NE(SigningKey::LoadOrCreate(folder, "facebook"), key);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "apple.key").c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary file may be left beside the finished keys.
    for (auto& entry : fs::directory_iterator(folder)) EXPECT_NE(entry.path().extension(), ".tmp");
}

TEST_F(SocialTest, AppleTokenVerifiesWithTheRawNonce) {
    LocalAppleProvider apple(folder, Clock());
    AppleTokenVerifier verifier(folder, Clock());
    std::string raw = Nonce::GenerateRandomString(32);
    // The provider is given the hash and the verifier the raw value, so only someone who holds the
    // raw nonce can match the token to it.
    auto credential = apple.SignIn({"Nok@example.com", "นก", "ใจดี"}, Nonce::Sha256FromRawNonce(raw));
    auto result = verifier.Verify(credential.identityToken, raw);
    ASSERT_EQ(result.status, TokenStatus::Valid);
    EXPECT_EQ(result.claims.sub, credential.user);
    EXPECT_EQ(result.claims.email, "Nok@example.com");
    // Looked up in lower case although the sign-in used a capital: letter case does not make a new
    // user.
    EXPECT_EQ(apple.UserIdFor("nok@example.com"), credential.user);
}

TEST_F(SocialTest, ForgedOrStaleAppleTokensAreRefused) {
    LocalAppleProvider apple(folder, Clock());
    AppleTokenVerifier verifier(folder, Clock());
    std::string raw = Nonce::GenerateRandomString(32);
    std::string token = apple.SignIn({"a@example.com", "A", "B"}, Nonce::Sha256FromRawNonce(raw)).identityToken;
    std::string otherKey = Crypto::RandomBytes(32);
    // Issuer, nonce and expiry are all acceptable here, which leaves the signature as the reason
    // to refuse.
    nlohmann::json forgedClaims = {{"iss", LocalAppleProvider::ISSUER}, {"sub", "someone-else"},
                                   {"nonce", Nonce::Sha256FromRawNonce(raw)}, {"exp", now + 100}};
    std::string noneHeader = Crypto::Base64UrlEncode(R"({"alg":"none","typ":"JWT"})");

    struct Case {
        const char* name;
        // A function, so that each candidate is built when its case runs.
        std::function<std::string()> token;
        std::string rawNonce;
        std::int64_t advance;
        TokenStatus expected;
    };
    // The expected statuses also fix the order of the checks. The Facebook token is refused for
    // its signature, as each provider has its own key, before its missing nonce matters. A nonce
    // that is already hashed gets hashed again and no longer matches. The expired case moves the
    // clock by exactly the lifetime, so a token is already refused at that second and not one
    // later.
    const Case cases[] = {
        {"altered claims", [&] { return ReplaceSegment(token, 1, Crypto::Base64UrlEncode(forgedClaims.dump())); }, raw,
         0, TokenStatus::BadSignature},
        {"signed with another key", [&] { return SignedToken::Issue(forgedClaims, otherKey); }, raw, 0,
         TokenStatus::BadSignature},
        {"alg none", [&] { return ReplaceSegment(ReplaceSegment(token, 0, noneHeader), 2, ""); }, raw, 0,
         TokenStatus::Malformed},
        {"wrong nonce", [&] { return token; }, Nonce::GenerateRandomString(32), 0, TokenStatus::WrongNonce},
        {"hashed nonce given as raw", [&] { return token; }, Nonce::Sha256FromRawNonce(raw), 0, TokenStatus::WrongNonce},
        {"empty nonce", [&] { return token; }, "", 0, TokenStatus::WrongNonce},
        {"expired", [&] { return token; }, raw, LocalAppleProvider::TOKEN_LIFETIME_SECONDS, TokenStatus::Expired},
        {"garbage", [&] { return std::string("a.b"); }, raw, 0, TokenStatus::Malformed},
        {"facebook token", [&] { return LocalFacebookProvider(folder, Clock()).Login({"a@example.com", "A", "B"}, {}).accessToken; },
         raw, 0, TokenStatus::BadSignature},
    };
    for (const auto& c : cases) {
        // Built before the clock moves, so a token made by the case itself is issued at the
        // starting time.
        std::string candidate = c.token();
        now += c.advance;
        EXPECT_EQ(verifier.Verify(candidate, c.rawNonce).status, c.expected) << c.name;
        // All cases share one clock and one token, so the time is put back for the next case.
        now -= c.advance;
    }
}

TEST_F(SocialTest, AppleGivesNameOnceAndTracksCredentialState) {
    std::string notices;
    {
        // This block ends the first provider's life, so the one opened below can know the state
        // only from the folder.
        LocalAppleProvider apple(folder, Clock());
        apple.SetRevokedCallback([&](const std::string& text) { notices += text; });
        auto first = apple.SignIn({"c@example.com", "ชื่อ", "สกุล"}, "n");
        EXPECT_TRUE(first.hasFullName);
        EXPECT_EQ(first.givenName, "ชื่อ");
        auto second = apple.SignIn({"c@example.com", "ชื่อ", "สกุล"}, "n");
        EXPECT_FALSE(second.hasFullName);
        // The email is left out along with the name from the second sign-in on; the user id is
        // what stays to recognise the person by.
        EXPECT_EQ(second.email, "");
        EXPECT_EQ(second.user, first.user);
        EXPECT_NE(second.authorizationCode, first.authorizationCode);
        EXPECT_EQ(apple.GetCredentialState(first.user), AppleCredentialState::Authorized);
        EXPECT_EQ(apple.GetCredentialState("nobody"), AppleCredentialState::NotFound);
        apple.Revoke(first.user);
        // Checked right after Revoke, so the callback has to have run by the time that call
        // returns.
        EXPECT_FALSE(notices.empty());
    }
    LocalAppleProvider reopened(folder, Clock());   // the state survives a restart
    std::string user = reopened.UserIdFor("c@example.com");
    EXPECT_EQ(reopened.GetCredentialState(user), AppleCredentialState::Revoked);
    // After a revocation the next sign-in counts as a first one: the name is given again and the
    // state goes back to Authorized.
    EXPECT_TRUE(reopened.SignIn({"c@example.com", "ชื่อ", "สกุล"}, "n").hasFullName);
    EXPECT_EQ(reopened.GetCredentialState(user), AppleCredentialState::Authorized);
}

TEST_F(SocialTest, FacebookProfileFollowsPermissionsAndVerifies) {
    LocalFacebookProvider facebook(folder, Clock());
    FacebookTokenVerifier verifier(folder, Clock());
    auto shared = facebook.Login({"Mai@example.com", "ใหม่", "สดใส"}, {"email"});
    auto me = nlohmann::json::parse(facebook.GraphRequest(LocalFacebookProvider::ME_REQUEST, shared.accessToken));
    EXPECT_EQ(me["id"], shared.userId);
    EXPECT_EQ(me["first_name"], "ใหม่");
    EXPECT_EQ(me["email"], "Mai@example.com");
    auto verified = verifier.Verify(shared.accessToken);
    ASSERT_EQ(verified.status, TokenStatus::Valid);
    EXPECT_EQ(verified.profile.id, shared.userId);

    // The last field withholds the email although the permission is asked for. The address differs
    // from the first login only in letter case, so the user id stays the same.
    auto withheld = facebook.Login({"mai@example.com", "ใหม่", "สดใส", false}, {"email"});
    EXPECT_EQ(withheld.userId, shared.userId);
    EXPECT_FALSE(nlohmann::json::parse(facebook.GraphRequest(LocalFacebookProvider::ME_REQUEST, withheld.accessToken))
                     .contains("email"));
    // The opposite case: the email is not withheld, but the login did not ask for it. It appears
    // in the profile only when both agree.
    EXPECT_FALSE(nlohmann::json::parse(
                     facebook.GraphRequest(LocalFacebookProvider::ME_REQUEST, facebook.Login({"x@y.z", "X", "Y"}, {}).accessToken))
                     .contains("email"));
    // The token is valid here; it is the request that is refused, because it is not the supported
    // one.
    EXPECT_THROW(facebook.GraphRequest("/me?fields=id", shared.accessToken), std::runtime_error);
}

TEST_F(SocialTest, ForgedOrStaleFacebookTokensAreRefused) {
    LocalFacebookProvider facebook(folder, Clock());
    FacebookTokenVerifier verifier(folder, Clock());
    std::string token = facebook.Login({"d@example.com", "D", "E"}, {"email"}).accessToken;
    nlohmann::json forged = {{"iss", LocalFacebookProvider::ISSUER}, {"sub", "1"}, {"exp", now + 100}};
    // New claims under the old signature, then the same claims signed with a random key, then a
    // token with one character added: all three fail on the signature.
    EXPECT_EQ(verifier.Verify(ReplaceSegment(token, 1, Crypto::Base64UrlEncode(forged.dump()))).status,
              TokenStatus::BadSignature);
    EXPECT_EQ(verifier.Verify(SignedToken::Issue(forged, Crypto::RandomBytes(32))).status, TokenStatus::BadSignature);
    EXPECT_EQ(verifier.Verify(token + "x").status, TokenStatus::BadSignature);
    // Empty text has no parts to check, so it is refused for its form before any signature is
    // looked at.
    EXPECT_EQ(verifier.Verify("").status, TokenStatus::Malformed);
    now += LocalFacebookProvider::TOKEN_LIFETIME_SECONDS;
    EXPECT_EQ(verifier.Verify(token).status, TokenStatus::Expired);
    // The profile request checks the token's age as well, and reports it by throwing where the
    // verifier returns a status.
    EXPECT_THROW(facebook.GraphRequest(LocalFacebookProvider::ME_REQUEST, token), std::runtime_error);
}

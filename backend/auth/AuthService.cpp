/*
 * Keeps accounts, provider links, sessions and password reset tokens in SQLite and turns
 * credentials into sessions. Each sign-in path proves an identity first, by password hash or by a
 * verified provider token, and then ends in OpenSession, which hands out a raw token and stores
 * its hash. Later requests pass that token to UserForSession, which hashes it again and joins
 * session to account. Slow hashing and token verification run before a transaction is opened,
 * while related reads and writes share one. Failures the user can cause leave as AuthError.
 */
#include "backend/auth/AuthService.h"

#include "backend/auth/PasswordHasher.h"
#include "platform/backend/AccountRules.h"
#include "platform/backend/AuthError.h"
#include "platform/backend/AutoId.h"
#include "platform/runtime/Log.h"
#include "platform/social/Crypto.h"

namespace backend::auth {

using platform::backend::AccountRules;
using platform::backend::AuthError;
using platform::backend::AutoId;
using platform::runtime::Log;
using platform::social::Crypto;
using platform::social::TokenStatus;
using platform::social::TokenStatusName;

namespace {

// Run by each constructor, so IF NOT EXISTS leaves present tables as they are; editing a column
// here does not alter an existing database. Both email and password_hash may be NULL for provider
// accounts, and SQLite's UNIQUE accepts many NULL addresses. The uid indexes serve the deletes by
// account.
constexpr const char* SCHEMA = R"SQL(
CREATE TABLE IF NOT EXISTS auth_accounts (
  uid TEXT PRIMARY KEY,
  email TEXT UNIQUE,
  password_hash TEXT,
  display_name TEXT NOT NULL DEFAULT '',
  provider_id TEXT NOT NULL,
  created_micros INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS auth_provider_links (
  provider_id TEXT NOT NULL,
  subject TEXT NOT NULL,
  uid TEXT NOT NULL REFERENCES auth_accounts(uid) ON DELETE CASCADE,
  PRIMARY KEY (provider_id, subject)
);
CREATE INDEX IF NOT EXISTS auth_provider_links_uid ON auth_provider_links(uid);
CREATE TABLE IF NOT EXISTS auth_sessions (
  token_hash TEXT PRIMARY KEY,
  uid TEXT NOT NULL REFERENCES auth_accounts(uid) ON DELETE CASCADE,
  created_micros INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS auth_sessions_uid ON auth_sessions(uid);
CREATE TABLE IF NOT EXISTS auth_password_resets (
  token_hash TEXT PRIMARY KEY,
  uid TEXT NOT NULL REFERENCES auth_accounts(uid) ON DELETE CASCADE,
  expires_micros INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS auth_password_resets_uid ON auth_password_resets(uid);
)SQL";

// These ids are stored in provider_id columns and form part of the link key, so a changed value
// would no longer find existing links.
constexpr const char* FACEBOOK = "facebook.com";
constexpr const char* APPLE = "apple.com";
constexpr const char* PASSWORD = "password";

std::string NewToken() { return Crypto::Base64UrlEncode(Crypto::RandomBytes(32)); }
// Unsalted on purpose of lookup: the same token must give the same hash, because token_hash is the
// key that rows are found by.
std::string TokenHash(const std::string& token) { return Crypto::Sha256Hex(token); }

// Returns the normalised form, which is what must be stored and compared. A string of blanks is
// not empty, so it passes the first check and is judged by NormaliseEmail.
std::string ValidEmailOrThrow(const std::string& email) {
    if (email.empty()) throw AuthError(AuthError::MISSING_EMAIL, "An email address must be provided.");
    auto normalised = AccountRules::NormaliseEmail(email);
    if (!normalised) throw AuthError(AuthError::INVALID_EMAIL, "The email address is badly formatted.");
    return *normalised;
}

// The key an existing account is looked up by. Accounts made before today's address rule keep
// signing in: an address the rule refuses is still matched as it was stored, trimmed and with
// ASCII letters lower-cased.
std::string LookupAddress(const std::string& email) {
    if (auto normalised = AccountRules::NormaliseEmail(email)) return *normalised;
    const auto first = email.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // The last kept character exists because the first one was found. If the rule refuses " Bob@X
    // ", first is 1 and the last index 5, so 5 characters remain and become "bob@x".
    std::string address = email.substr(first, email.find_last_not_of(" \t\r\n") - first + 1);
    for (char& c : address) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return address;
}

// Shared by sign-up and reset, and run before hashing in both, so a refused password costs no slow
// derivation.
void CheckPasswordStrength(const std::string& password) {
    if (!AccountRules::IsAcceptedPassword(password)) {
        throw AuthError(AuthError::WEAK_PASSWORD, "The password must be 6 characters long or more, without control characters.");
    }
}

// Being noreturn, it lets callers read the verified profile or claims straight after their status
// check.
[[noreturn]] void RefuseToken(const char* provider, TokenStatus status) {
    // The reason goes to the log only; the caller learns just that the credential was refused.
    Log::Warning(std::string(provider) + " token refused: " + TokenStatusName(status));
    throw AuthError(AuthError::INVALID_CREDENTIAL, "The supplied auth credential is malformed or has expired.");
}

} // namespace

// The verifiers get a clock in whole seconds, so 1500000 microseconds reads as 1. Their lambdas
// use the clock member through this, which works because it is declared, and so initialised,
// before them, and which ties them to this object's address. An empty clockValue selects the
// system's Timestamp::Now.
AuthService::AuthService(store::Database& database, const std::filesystem::path& socialFolder, Clock clockValue)
    : database(database), clock(clockValue ? std::move(clockValue) : Clock(&Timestamp::Now)),
      facebookVerifier(socialFolder, [this] { return NowMicros() / 1000000; }),
      appleVerifier(socialFolder, [this] { return NowMicros() / 1000000; }) {
    database.ExecuteScript(SCHEMA);
}

std::int64_t AuthService::NowMicros() const { return clock().Micros(); }

// Validates, hashes, then stores the account and its first session together, so a successful call
// leaves the user signed in.
AuthService::AuthSession AuthService::CreateUserWithEmailAndPassword(const std::string& email,
                                                                     const std::string& password) {
    std::string address = ValidEmailOrThrow(email);
    CheckPasswordStrength(password);
    std::string hash = PasswordHasher::Hash(password);   // slow: outside the database lock
    UserInfo user{AutoId::Generate(), address, "", PASSWORD};
    AuthSession session;
    database.Transaction([&] {
        // Looking first turns a duplicate into EMAIL_ALREADY_IN_USE; the insert alone would run
        // into the UNIQUE constraint. Sharing the transaction keeps the check and the insert
        // together.
        auto taken = database.Prepare("SELECT 1 FROM auth_accounts WHERE email = ?1");
        taken.Bind(1, address);
        if (taken.Step()) throw AuthError(AuthError::EMAIL_ALREADY_IN_USE, "The email address is already in use by another account.");
        database.Prepare("INSERT INTO auth_accounts(uid, email, password_hash, provider_id, created_micros) "
                         "VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, user.uid)
            .Bind(2, address)
            .Bind(3, hash)
            .Bind(4, PASSWORD)
            .Bind(5, NowMicros())
            .Execute();
        session = OpenSession(user);
    });
    return session;
}

// The order of the checks decides which error is reported: missing address, missing password,
// malformed address, unknown user, then wrong password.
AuthService::AuthSession AuthService::SignInWithEmailAndPassword(const std::string& email,
                                                                 const std::string& password) {
    if (email.empty()) throw AuthError(AuthError::MISSING_EMAIL, "An email address must be provided.");
    // Only remembered here and consulted once no account was found; refusing at this point would
    // shut out accounts whose stored address today's rule rejects.
    const bool followsTheRule = AccountRules::IsAcceptedEmail(email);
    const std::string address = LookupAddress(email);
    if (password.empty()) throw AuthError(AuthError::MISSING_PASSWORD, "A password must be provided.");
    std::optional<UserInfo> user;
    std::string hash;
    {
        // The inner block ends the statement's life before the slow password check. The address
        // needs no COALESCE, since a row matched by equality cannot hold NULL.
        auto read = database.Prepare(
            "SELECT uid, email, display_name, provider_id, password_hash FROM auth_accounts WHERE email = ?1");
        read.Bind(1, address);
        if (read.Step()) {
            // Reports the method used now, not the provider_id column that was read;
            // UserForSession later returns the stored one.
            user = UserInfo{read.ColumnText(0), read.ColumnText(1), read.ColumnText(2), PASSWORD};
            // A NULL hash leaves the string empty, which the check below treats as having no
            // password and never passes to Verify.
            if (!read.IsNull(4)) hash = read.ColumnText(4);
        }
    }
    if (!user && !followsTheRule) throw AuthError(AuthError::INVALID_EMAIL, "The email address is badly formatted.");
    if (!user) throw AuthError(AuthError::USER_NOT_FOUND, "There is no user record corresponding to this identifier.");
    // An account made through Facebook or Apple has no password: the same answer as a wrong one.
    if (hash.empty() || !PasswordHasher::Verify(password, hash)) {
        throw AuthError(AuthError::WRONG_PASSWORD, "The password is invalid or the user does not have a password.");
    }
    AuthSession session;
    // Verification is finished by now, so the transaction covers just the session insert.
    database.Transaction([&] { session = OpenSession(*user); });
    return session;
}

AuthService::AuthSession AuthService::SignInWithFacebook(const std::string& accessToken) {
    auto verification = facebookVerifier.Verify(accessToken);
    if (verification.status != TokenStatus::Valid) RefuseToken("Facebook", verification.status);
    const auto& profile = verification.profile;
    std::string name = profile.first_name;
    // The blank is added only between two present names: "Ann" and "Lee" give "Ann Lee", while a
    // last name alone gives "Lee".
    if (!profile.last_name.empty()) name += (name.empty() ? "" : " ") + profile.last_name;
    return SignInWithProvider(FACEBOOK, profile.id, profile.email, name);
}

// The account is keyed by the sub claim. The display name is passed as empty, so an account first
// made this way starts without one.
AuthService::AuthSession AuthService::SignInWithApple(const std::string& identityToken, const std::string& rawNonce) {
    auto verification = appleVerifier.Verify(identityToken, rawNonce);
    if (verification.status != TokenStatus::Valid) RefuseToken("Apple", verification.status);
    return SignInWithProvider(APPLE, verification.claims.sub, verification.claims.email, "");
}

// Finds the account by provider and subject, or creates it with its link, then opens a session.
// For a known link the stored address and name win and the token's are not written, so a changed
// address at the provider still reaches the same account.
AuthService::AuthSession AuthService::SignInWithProvider(const std::string& providerId, const std::string& subject,
                                                         const std::string& email, const std::string& displayName) {
    std::optional<std::string> address;
    // An address that cannot be normalised counts as none: the sign-in goes on and a new account
    // gets no address.
    if (!email.empty()) address = AccountRules::NormaliseEmail(email);
    AuthSession session;
    database.Transaction([&] {
        std::optional<UserInfo> user;
        {
            auto link = database.Prepare(
                "SELECT a.uid, COALESCE(a.email, ''), a.display_name FROM auth_provider_links l "
                "JOIN auth_accounts a ON a.uid = l.uid WHERE l.provider_id = ?1 AND l.subject = ?2");
            link.Bind(1, providerId).Bind(2, subject);
            if (link.Step()) user = UserInfo{link.ColumnText(0), link.ColumnText(1), link.ColumnText(2), providerId};
        }
        if (!user) {
            // A matching address is not enough to attach the provider to an existing account; the
            // sign-in is refused and nothing is linked. Without an address there is nothing to
            // clash with.
            if (address) {
                auto taken = database.Prepare("SELECT 1 FROM auth_accounts WHERE email = ?1");
                taken.Bind(1, *address);
                if (taken.Step()) {
                    throw AuthError(AuthError::ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIALS,
                                    "An account already exists with the same email address but different sign-in credentials.");
                }
            }
            // The missing address becomes an empty string here, matching what the COALESCE queries
            // return for the same account later.
            user = UserInfo{AutoId::Generate(), address.value_or(""), displayName, providerId};
            auto insert = database.Prepare("INSERT INTO auth_accounts(uid, email, display_name, provider_id, created_micros) "
                                           "VALUES (?1, ?2, ?3, ?4, ?5)");
            insert.Bind(1, user->uid);
            // NULL rather than an empty string, because UNIQUE would allow only one account with
            // an empty address.
            if (address) insert.Bind(2, *address); else insert.BindNull(2);
            insert.Bind(3, displayName).Bind(4, providerId).Bind(5, NowMicros()).Execute();
            // Follows the account insert because the link's uid references that row. From then on
            // the link query above finds this account.
            database.Prepare("INSERT INTO auth_provider_links(provider_id, subject, uid) VALUES (?1, ?2, ?3)")
                .Bind(1, providerId)
                .Bind(2, subject)
                .Bind(3, user->uid)
                .Execute();
        }
        session = OpenSession(*user);
    });
    return session;
}

// Callers run this inside their own transaction, after the identity is proven. The raw token
// exists only in the returned AuthSession, so it cannot be read back from the table. The row stays
// until SignOut, ResetPassword or DeleteAccount removes it.
AuthService::AuthSession AuthService::OpenSession(const UserInfo& user) {
    std::string token = NewToken();
    database.Prepare("INSERT INTO auth_sessions(token_hash, uid, created_micros) VALUES (?1, ?2, ?3)")
        .Bind(1, TokenHash(token))
        .Bind(2, user.uid)
        .Bind(3, NowMicros())
        .Execute();
    return AuthSession{token, user};
}

// One lock covers comparing, replacing and copying out, so concurrent callers never see a token
// paired with another's hash. Alternating tokens merely cause rehashing. The cache starts with
// both strings empty, so an empty token would get an empty hash; UserForSession filters that out
// first.
std::string AuthService::SessionHash(const std::string& sessionToken) {
    std::lock_guard lock(lastSessionMutex);
    if (sessionToken != lastSessionToken) {
        lastSessionHash = TokenHash(sessionToken);
        lastSessionToken = sessionToken;
    }
    return lastSessionHash;
}

std::optional<AuthService::UserInfo> AuthService::UserForSession(const std::string& sessionToken) {
    if (sessionToken.empty()) return std::nullopt;
    // Runs on each call even when the hash is cached, so a session deleted elsewhere stops working
    // at once.
    auto read = database.Prepare("SELECT a.uid, COALESCE(a.email, ''), a.display_name, a.provider_id FROM auth_sessions s "
                                 "JOIN auth_accounts a ON a.uid = s.uid WHERE s.token_hash = ?1");
    read.Bind(1, SessionHash(sessionToken));
    if (!read.Step()) return std::nullopt;
    return UserInfo{read.ColumnText(0), read.ColumnText(1), read.ColumnText(2), read.ColumnText(3)};
}

// Hashes directly and leaves the cache alone: a remembered hash grants nothing once its row is
// gone. An unknown token deletes no row and raises no error.
void AuthService::SignOut(const std::string& sessionToken) {
    if (sessionToken.empty()) return;
    database.Prepare("DELETE FROM auth_sessions WHERE token_hash = ?1").Bind(1, TokenHash(sessionToken)).Execute();
}

// The condition is pasted into the SQL text, so it must be a fixed string with the single
// parameter ?1, as both callers pass; outside input belongs in value, which is bound.
std::optional<AuthService::UserInfo> AuthService::ReadUser(const char* whereSql, const std::string& value) {
    auto read = database.Prepare(std::string("SELECT uid, COALESCE(email, ''), display_name, provider_id FROM auth_accounts WHERE ")
                                 + whereSql);
    read.Bind(1, value);
    if (!read.Step()) return std::nullopt;
    return UserInfo{read.ColumnText(0), read.ColumnText(1), read.ColumnText(2), read.ColumnText(3)};
}

std::optional<AuthService::UserInfo> AuthService::FindUserByEmail(const std::string& email) {
    const std::string address = LookupAddress(email);
    // A blank input ends up empty here and is answered without a query.
    if (address.empty()) return std::nullopt;
    return ReadUser("email = ?1", address);
}

std::optional<AuthService::UserInfo> AuthService::FindUser(const std::string& uid) { return ReadUser("uid = ?1", uid); }

std::optional<std::string> AuthService::CreatePasswordResetToken(const std::string& email) {
    std::optional<std::string> token;
    database.Transaction([&] {
        auto user = FindUserByEmail(email);
        // Leaves the lambda only; token is still unset, so the caller gets nullopt.
        if (!user) return;
        // Deleting before inserting keeps at most one reset row per account.
        database.Prepare("DELETE FROM auth_password_resets WHERE uid = ?1").Bind(1, user->uid).Execute();
        token = NewToken();
        // The lifetime is 3600 * 1000 * 1000 = 3600000000 microseconds, so the token lasts one
        // hour.
        database.Prepare("INSERT INTO auth_password_resets(token_hash, uid, expires_micros) VALUES (?1, ?2, ?3)")
            .Bind(1, TokenHash(*token))
            .Bind(2, user->uid)
            .Bind(3, NowMicros() + RESET_TOKEN_LIFETIME_MICROS)
            .Execute();
    });
    return token;
}

// The password is checked and hashed before the token is looked up, so a weak one does not use the
// token up.
AuthService::UserInfo AuthService::ResetPassword(const std::string& resetToken, const std::string& newPassword) {
    CheckPasswordStrength(newPassword);
    std::string hash = PasswordHasher::Hash(newPassword);
    UserInfo result;
    database.Transaction([&] {
        std::string uid;
        std::int64_t expires = 0;
        {
            auto read = database.Prepare("SELECT uid, expires_micros FROM auth_password_resets WHERE token_hash = ?1");
            read.Bind(1, TokenHash(resetToken));
            if (read.Step()) {
                uid = read.ColumnText(0);
                expires = read.ColumnInt(1);
            }
        }
        // An unknown token leaves uid empty. A token is already expired at the exact microsecond
        // stored: with expires at 5000, a clock of 4999 passes and 5000 is refused.
        if (uid.empty() || expires <= NowMicros()) {
            throw AuthError(AuthError::INVALID_CREDENTIAL, "The reset link is invalid, expired or already used.");
        }
        // Single use: the token goes with the change it made.
        database.Prepare("DELETE FROM auth_password_resets WHERE token_hash = ?1").Bind(1, TokenHash(resetToken)).Execute();
        database.Prepare("UPDATE auth_accounts SET password_hash = ?1 WHERE uid = ?2").Bind(1, hash).Bind(2, uid).Execute();
        // Sessions opened under the former password end in the same transaction as the change.
        database.Prepare("DELETE FROM auth_sessions WHERE uid = ?1").Bind(1, uid).Execute();
        result = *FindUser(uid);
    });
    return result;
}

void AuthService::DeleteAccount(const std::string& uid) {
    database.Transaction([&] {
        // Rows that reference the account go first and the account last, so the order holds
        // without relying on ON DELETE CASCADE.
        for (const char* sql : {"DELETE FROM auth_sessions WHERE uid = ?1", "DELETE FROM auth_password_resets WHERE uid = ?1",
                                "DELETE FROM auth_provider_links WHERE uid = ?1", "DELETE FROM auth_accounts WHERE uid = ?1"}) {
            database.Prepare(sql).Bind(1, uid).Execute();
        }
    });
}

} // namespace backend::auth

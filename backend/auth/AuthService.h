#pragma once

#include "backend/store/Database.h"
#include "platform/backend/AuthSession.h"
#include "platform/backend/Timestamp.h"
#include "platform/backend/UserInfo.h"
#include "platform/social/AppleTokenVerifier.h"
#include "platform/social/FacebookTokenVerifier.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <mutex>
#include <string>

namespace backend::auth {

// Accounts in tables of the backend's SQLite file (auth_accounts, auth_provider_links,
// auth_sessions, auth_password_resets). Addresses and passwords are those that
// platform::backend::AccountRules accepts, the forms' rule too; addresses are kept as it
// normalises them (lower case); passwords are kept only as PasswordHasher hashes; session and
// reset tokens are 32 random bytes of which only the SHA-256 is stored. Facebook and Apple
// identities come only from tokens verified here.
// Failures throw platform::backend::AuthError with the codes of its table. Thread-safe.
class AuthService {
public:
    using AuthSession = platform::backend::AuthSession;
    using UserInfo = platform::backend::UserInfo;
    using Timestamp = platform::backend::Timestamp;
    using Clock = std::function<Timestamp()>;

    static constexpr std::int64_t RESET_TOKEN_LIFETIME_MICROS = 3600LL * 1000 * 1000;

    // socialFolder holds the stand-in providers' keys (the verifiers read them).
    AuthService(store::Database& database, const std::filesystem::path& socialFolder, Clock clock = {});

    // 11 invalid e-mail, 16 weak password, 17 e-mail already in use.
    AuthSession CreateUserWithEmailAndPassword(const std::string& email, const std::string& password);
    // 11 invalid e-mail, 10 missing password, 14 user not found, 12 wrong password.
    AuthSession SignInWithEmailAndPassword(const std::string& email, const std::string& password);
    // 2 invalid credential for a token that fails verification; 4 when the address belongs to
    // another account.
    AuthSession SignInWithFacebook(const std::string& accessToken);
    AuthSession SignInWithApple(const std::string& identityToken, const std::string& rawNonce);

    // The account behind a live session, or nullopt.
    std::optional<UserInfo> UserForSession(const std::string& sessionToken);
    void SignOut(const std::string& sessionToken);
    std::optional<UserInfo> FindUserByEmail(const std::string& email);
    std::optional<UserInfo> FindUser(const std::string& uid);

    // A new single-use reset token (raw, for the link) for a known address; nullopt for an
    // unknown or invalid one. Earlier unused tokens of the account stop working.
    std::optional<std::string> CreatePasswordResetToken(const std::string& email);
    // Applies a reset token: 2 for an unknown, used or expired token, 16 for a weak password.
    // Ends every session of the account. Returns the account.
    UserInfo ResetPassword(const std::string& resetToken, const std::string& newPassword);

    // Removes the account with its links, sessions and reset tokens; nothing to remove is no
    // error. Joins a transaction already open on this thread.
    void DeleteAccount(const std::string& uid);

private:
    AuthSession SignInWithProvider(const std::string& providerId, const std::string& subject, const std::string& email,
                                   const std::string& displayName);
    AuthSession OpenSession(const UserInfo& user);
    std::optional<UserInfo> ReadUser(const char* whereSql, const std::string& value);
    std::int64_t NowMicros() const;
    // The hash the sessions table is keyed by; every call asks with the same token, so the last
    // one is kept (in memory only, as the caller holds the token anyway).
    std::string SessionHash(const std::string& sessionToken);

    store::Database& database;
    Clock clock;
    std::mutex lastSessionMutex;
    std::string lastSessionToken, lastSessionHash;
    platform::social::FacebookTokenVerifier facebookVerifier;
    platform::social::AppleTokenVerifier appleVerifier;
};

} // namespace backend::auth

#pragma once

#include "platform/social/AppleCredentialState.h"
#include "platform/social/AppleIdCredential.h"
#include "platform/social/AppleIdentity.h"
#include "platform/social/SignedToken.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace platform::social {

// Stand-in for Sign in with Apple. Identity tokens are signed with the stand-in's key (kept in
// folder) and carry sub, email, nonce (the hashed nonce the app asked with), iat and exp.
// Which persons have authorised the app is kept in folder/apple_accounts.json across runs.
// Thread-safe.
class LocalAppleProvider {
public:
    static constexpr const char* KEY_NAME = "apple";
    static constexpr const char* ISSUER = "local-apple";
    static constexpr const char* ACCOUNTS_FILE = "apple_accounts.json";
    static constexpr std::int64_t TOKEN_LIFETIME_SECONDS = 600;

    using RevokedCallback = std::function<void(const std::string& message)>;

    explicit LocalAppleProvider(std::filesystem::path folder, UnixClock clock = SystemUnixSeconds);

    // Authorises the app for the person (again after a revocation) and returns the credential.
    // Throws std::runtime_error when the account state cannot be stored.
    AppleIdCredential SignIn(const AppleIdentity& identity, const std::string& hashedNonce);
    AppleCredentialState GetCredentialState(const std::string& userId) const;
    // The person withdraws the app's access: the state becomes Revoked and the revocation
    // notice fires with a short text (on the calling thread).
    void Revoke(const std::string& userId);
    void SetRevokedCallback(RevokedCallback callback);
    // The Apple ID moves to another developer team: the state becomes Transferred (no notice).
    void Transfer(const std::string& userId);

    std::string UserIdFor(const std::string& email) const;

private:
    void Load();
    void Save() const;

    std::filesystem::path folder;
    UnixClock clock;
    std::string key;
    mutable std::mutex mutex;
    std::map<std::string, AppleCredentialState> authorized;   // user id -> Authorized, Revoked or Transferred
    RevokedCallback revokedCallback;
};

} // namespace platform::social

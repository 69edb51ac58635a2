/*
 * Issues signed Apple identity tokens and remembers, per user id, whether the app is authorised.
 * SignIn, Revoke and Transfer change the map under the mutex and write it to disk through Save;
 * the constructor reads it back through Load. User ids derive from the signing key and the e-mail
 * address, so they need no storage of their own.
 */
#include "platform/social/LocalAppleProvider.h"

#include "platform/social/Crypto.h"
#include "platform/social/SigningKey.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace platform::social {

// The key uses this->folder because the parameter of the same name has been moved from. This
// relies on folder being declared before key in the class.
LocalAppleProvider::LocalAppleProvider(std::filesystem::path folder, UnixClock clock)
    : folder(std::move(folder)), clock(std::move(clock)), key(SigningKey::LoadOrCreate(this->folder, KEY_NAME)) {
    Load();
}

AppleIdCredential LocalAppleProvider::SignIn(const AppleIdentity& identity, const std::string& hashedNonce) {
    const std::int64_t now = clock();
    AppleIdCredential credential;
    credential.user = UserIdFor(identity.email);
    nlohmann::json claims = {{"iss", ISSUER},      {"sub", credential.user}, {"email", identity.email},
                             {"nonce", hashedNonce}, {"iat", now},           {"exp", now + TOKEN_LIFETIME_SECONDS}};
    credential.identityToken = SignedToken::Issue(claims, key);
    credential.authorizationCode = Crypto::Hex(Crypto::RandomBytes(16));

    std::lock_guard lock(mutex);
    auto it = authorized.find(credential.user);
    // The name and address are put in the credential only when the person is new, or was Revoked
    // or Transferred. A repeated sign-in omits them there, though the token's email claim is
    // always present, so callers should store them the first time.
    bool firstAuthorisation = it == authorized.end() || it->second != AppleCredentialState::Authorized;
    if (firstAuthorisation) {
        credential.email = identity.email;
        credential.givenName = identity.givenName;
        credential.familyName = identity.familyName;
        credential.hasFullName = true;
        authorized[credential.user] = AppleCredentialState::Authorized;
        Save();
    }
    return credential;
}

AppleCredentialState LocalAppleProvider::GetCredentialState(const std::string& userId) const {
    std::lock_guard lock(mutex);
    auto it = authorized.find(userId);
    if (it == authorized.end()) return AppleCredentialState::NotFound;
    return it->second;
}

void LocalAppleProvider::Revoke(const std::string& userId) {
    RevokedCallback callback;
    {
        std::lock_guard lock(mutex);
        auto it = authorized.find(userId);
        // Only an Authorized person can be revoked, so a second call neither saves nor sends
        // another notice.
        if (it == authorized.end() || it->second != AppleCredentialState::Authorized) return;
        it->second = AppleCredentialState::Revoked;
        Save();
        // Copied under the lock and called after it is released, so the callback can use this
        // provider without deadlocking on its non-recursive mutex.
        callback = revokedCallback;
    }
    if (callback) callback("Credentials revoked");
}

void LocalAppleProvider::Transfer(const std::string& userId) {
    std::lock_guard lock(mutex);
    auto it = authorized.find(userId);
    if (it == authorized.end()) return;
    it->second = AppleCredentialState::Transferred;
    Save();
}

void LocalAppleProvider::SetRevokedCallback(RevokedCallback callback) {
    std::lock_guard lock(mutex);
    revokedCallback = std::move(callback);
}

std::string LocalAppleProvider::UserIdFor(const std::string& email) const {
    std::string normalised = email;
    std::transform(normalised.begin(), normalised.end(), normalised.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string hex = Crypto::Hex(Crypto::HmacSha256(key, "apple-user:" + normalised));
    // The MAC is 64 hex digits, of which the first 41 are used: 0 to 5, 6 to 37 and 38 to 40. With
    // the fixed parts the id has 3 + 6 + 1 + 32 + 2 + 3 = 47 characters. Another key would give
    // other ids, and the stored states would no longer match.
    return "001" + hex.substr(0, 6) + "." + hex.substr(6, 32) + ".0" + hex.substr(38, 3);
}

void LocalAppleProvider::Load() {
    std::ifstream in(folder / ACCOUNTS_FILE);
    if (!in) return;   // nobody has signed in yet
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Parsing without exceptions yields a discarded value for bad text, including an empty file;
    // that is not an object, so construction fails instead of forgetting all authorisations.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("corrupt Apple account state " + (folder / ACCOUNTS_FILE).string());
    for (auto& [user, state] : json.items()) {
        // Unknown state text falls through to Revoked, so the person has to authorise again.
        authorized[user] = state == "authorized"    ? AppleCredentialState::Authorized
                           : state == "transferred" ? AppleCredentialState::Transferred
                                                    : AppleCredentialState::Revoked;
    }
}

// Takes no lock itself; callers already hold the mutex.
void LocalAppleProvider::Save() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [user, state] : authorized) {
        json[user] = state == AppleCredentialState::Authorized    ? "authorized"
                     : state == AppleCredentialState::Transferred ? "transferred"
                                                                  : "revoked";
    }
    const auto path = folder / ACCOUNTS_FILE;
    // Written beside the real file so the rename stays within one file system and replaces it in
    // one step. A failed write leaves the previous file as it was.
    const auto temp = folder / (std::string(ACCOUNTS_FILE) + ".tmp");
    {
        std::ofstream out(temp, std::ios::trunc);
        out << json.dump();
        // Flushed before the check, so errors on buffered data show up while the old file is still
        // in place.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    // The stream offers no descriptor, so the closed file is reopened to push its data to disk
    // before the rename makes it current.
    int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    std::filesystem::rename(temp, path);
}

} // namespace platform::social

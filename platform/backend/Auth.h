#pragma once

#include "platform/backend/AuthSession.h"
#include "platform/backend/IBackendConnection.h"
#include "platform/backend/Task.h"
#include "platform/backend/UserInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::backend {

class ClientContext;

// The sign-in client. Sign-ins complete with the account and make it CurrentUser; the session
// is kept by the connection across runs until SignOut. Failures are AuthError (see its table).
class Auth {
public:
    explicit Auth(std::shared_ptr<ClientContext> context) : context(std::move(context)) {}

    Task<UserInfo> CreateUserWithEmailAndPassword(const std::string& email, const std::string& password);
    Task<UserInfo> SignInWithEmailAndPassword(const std::string& email, const std::string& password);
    Task<UserInfo> SignInWithFacebookToken(const std::string& accessToken);
    Task<UserInfo> SignInWithApple(const std::string& identityToken, const std::string& rawNonce);

    // The signed-in account, or none; any thread. The first call restores the persisted session.
    std::optional<UserInfo> CurrentUser() const;
    // Reads the account again from the server; a session the server no longer knows signs out
    // locally and fails. AuthError NO_SIGNED_IN_USER when nobody is signed in.
    Task<UserInfo> Reload();
    // Signs out at once (CurrentUser is empty on return); the server is told on a worker.
    void SignOut();

private:
    Task<UserInfo> SignIn(std::function<AuthSession(IBackendConnection&)> call);

    std::shared_ptr<ClientContext> context;
};

} // namespace platform::backend

/*
 * Runs sign-ins, account reloads and sign-outs against the shared ClientContext. The public
 * sign-in methods wrap one connection call in a lambda and pass it to SignIn, which runs it on the
 * pool and stores the session it returns. CurrentUser, Reload and SignOut call EnsureRestored
 * before reading the session, so a persisted one is seen even if nothing has asked for it yet.
 */
#include "platform/backend/Auth.h"

#include "platform/backend/AuthError.h"
#include "platform/backend/ClientContext.h"

#include <iostream>

namespace platform::backend {

Task<UserInfo> Auth::SignIn(std::function<AuthSession(IBackendConnection&)> call) {
    return Task<UserInfo>::Run(context->Pool(), [context = context, call = std::move(call)] {
        AuthSession session = call(context->Connection());
        // Stored before the result is returned, so the session is in place by the time the task
        // has its value; if call throws, the previous session stays.
        context->SetSession(session);
        return session.user;
    });
}

Task<UserInfo> Auth::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password) {
    return SignIn([email, password](IBackendConnection& c) { return c.CreateUserWithEmailAndPassword(email, password); });
}

Task<UserInfo> Auth::SignInWithEmailAndPassword(const std::string& email, const std::string& password) {
    return SignIn([email, password](IBackendConnection& c) { return c.SignInWithEmailAndPassword(email, password); });
}

Task<UserInfo> Auth::SignInWithFacebookToken(const std::string& accessToken) {
    return SignIn([accessToken](IBackendConnection& c) { return c.SignInWithFacebookToken(accessToken); });
}

Task<UserInfo> Auth::SignInWithApple(const std::string& identityToken, const std::string& rawNonce) {
    return SignIn([identityToken, rawNonce](IBackendConnection& c) { return c.SignInWithApple(identityToken, rawNonce); });
}

std::optional<UserInfo> Auth::CurrentUser() const {
    context->EnsureRestored();
    auto session = context->Session();
    if (!session) return std::nullopt;
    return session->user;
}

Task<UserInfo> Auth::Reload() {
    context->EnsureRestored();
    auto session = context->Session();
    return Task<UserInfo>::Run(context->Pool(), [context = context, session] {
        if (!session) throw AuthError(AuthError::NO_SIGNED_IN_USER, "No user is signed in");
        try {
            UserInfo user = context->Connection().ReloadUser(session->token);
            auto now = context->Session();
            // The request used the token held when Reload was called; if a sign-in or sign-out has
            // replaced it by this check, the stored session is left alone.
            if (now && now->token == session->token) context->SetSession(AuthSession{session->token, user});
            return user;
        } catch (const AuthError& error) {
            // Only these four codes drop the session; others, such as NETWORK_REQUEST_FAILED,
            // leave the user signed in. The error is rethrown either way.
            bool gone = error.Code() == AuthError::USER_TOKEN_EXPIRED || error.Code() == AuthError::USER_NOT_FOUND ||
                        error.Code() == AuthError::INVALID_USER_TOKEN || error.Code() == AuthError::USER_DISABLED;
            auto now = context->Session();
            if (gone && now && now->token == session->token) context->SetSession(std::nullopt);
            throw;
        }
    });
}

void Auth::SignOut() {
    context->EnsureRestored();
    // The token has to be read before the session is cleared, as the worker sends it to the server
    // later.
    auto session = context->Session();
    context->SetSession(std::nullopt);
    if (!session) return;
    bool posted = context->Pool().Post([context = context, token = session->token] {
        try {
            context->Connection().SignOut(token);
        } catch (const std::exception& error) {
            std::cerr << "Backend: sign-out on the server failed: " << error.what() << '\n';
        }
    });
    if (!posted) std::cerr << "Backend: sign-out not sent, the backend is shut down\n";
}

} // namespace platform::backend

/*
 * Turns the backend's sign-in, document and function clients into streams. Each stream comes from
 * TaskExtension::ToObservable with two lambdas: the first starts the backend task, the second
 * turns the finished task into a value or throws. The sign-ins finish in SignInResult, IsRegister
 * applies the same cancel and failure mapping to a document read, and DeleteDataAccount passes its
 * error on unmapped. The client pointers are taken once in the constructor and used by the other
 * methods.
 */
#include "accounts/signin/LoginService.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/connection/TaskExtension.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/AuthError.h"
#include "platform/runtime/Log.h"

namespace accounts {

using foundation::BackendErrorExtension;
using foundation::ErrorCodeBand;
using foundation::FirebaseManager;
using foundation::TaskExtension;
using platform::backend::DocumentSnapshot;
using platform::backend::Task;
using platform::backend::UserInfo;
using platform::backend::Value;
using platform::runtime::Log;

LoginService::LoginService() {
    FirebaseManager& manager = FirebaseManager::Instance();
    // Init runs only while there is no app, so a further LoginService, such as the one
    // AppleRepository makes, reuses the existing connection.
    if (!manager.app) {
        manager.Init();
    }
    // The service borrows these clients and never frees them, so they must outlive it.
    functions = &manager.Functions();
    auth = &manager.Auth();
    db = &manager.Documents();
}

std::exception_ptr LoginService::MapFailure(std::exception_ptr error) {
    // The type decides, not the call that failed: an AuthError with code 5 comes out as 1005,
    // while a failed document read without an AuthError in it keeps its own exception.
    if (BackendErrorExtension::FindFirst<platform::backend::AuthError>(error)) {
        return BackendErrorExtension::MapAuthError(error);
    }
    return error;
}

UserInfo LoginService::SignInResult(const Task<UserInfo>& done) {
    // Cancellation is tested first so that it ends as the plain cancel error and never reaches
    // MapFailure. Result is read only once both tests have passed.
    if (done.IsCanceled()) {
        std::rethrow_exception(BackendErrorExtension::PlainError(ErrorCodeBand::CANCEL_MESSAGE));
    }
    if (done.IsFaulted()) {
        std::rethrow_exception(MapFailure(done.Error()));
    }
    return done.Result();
}

void LoginService::LogSignedIn(const UserInfo& user) {
    Log::Info("User signed in successfully: " + user.displayName + " (" + user.uid + ")");
}

platform::rx::Observable<UserInfo> LoginService::LoginUser(const std::string& email,
                                                           const std::string& password) {
    // The lambda copies the client pointer and the strings instead of capturing this, so starting
    // the task does not depend on the LoginService still being there.
    platform::backend::Auth* client = auth;
    return TaskExtension::ToObservable<UserInfo>(
        [client, email, password] { return client->SignInWithEmailAndPassword(email, password); },
        &SignInResult);
}

platform::rx::Observable<UserInfo> LoginService::AuthenticateFacebook(const std::string& accessToken) {
    platform::backend::Auth* client = auth;
    return TaskExtension::ToObservable<UserInfo>(
        [client, accessToken] { return client->SignInWithFacebookToken(accessToken); },
        [](const Task<UserInfo>& done) {
            // Throws on cancel or failure, so the log line below is written only for a completed
            // sign-in.
            UserInfo user = SignInResult(done);
            LogSignedIn(user);
            return user;
        });
}

platform::rx::Observable<UserInfo> LoginService::AuthenticateApple(const std::string& identityToken,
                                                                   const std::string& rawNonce,
                                                                   const std::string& /*authorizationCode*/) {
    platform::backend::Auth* client = auth;
    return TaskExtension::ToObservable<UserInfo>(
        [client, identityToken, rawNonce] { return client->SignInWithApple(identityToken, rawNonce); },
        [](const Task<UserInfo>& done) {
            UserInfo user = SignInResult(done);
            LogSignedIn(user);
            return user;
        });
}

Task<DocumentSnapshot> LoginService::GetUserData(const std::string& userId) {
    // The id is appended as it is: "abc" reads the document "users/abc".
    return db->Document(USERS + userId).GetSnapshotAsync();
}

platform::rx::Observable<bool> LoginService::IsRegister(const std::string& userId) {
    // This lambda captures this, because GetUserData reads db; unlike with the sign-in streams,
    // the service must live until the task has been started.
    return TaskExtension::ToObservable<DocumentSnapshot>(
        [this, userId] { return GetUserData(userId); },
        [userId](const Task<DocumentSnapshot>& done) {
            if (done.IsCanceled()) {
                std::rethrow_exception(BackendErrorExtension::PlainError(ErrorCodeBand::CANCEL_MESSAGE));
            }
            if (done.IsFaulted()) {
                std::rethrow_exception(MapFailure(done.Error()));
            }
            // A missing document is an ordinary answer, false, and not an error; only a cancelled
            // or failed read throws.
            bool exists = done.Result().Exists();
            Log::Info(userId + ":" + (exists ? "True" : "False"));
            return exists;
        });
}

void LoginService::LogOut() {
    auth->SignOut();
}

std::optional<UserInfo> LoginService::GetUser() const {
    return auth->CurrentUser();
}

platform::rx::Observable<platform::rx::Unit> LoginService::DeleteDataAccount() {
    platform::backend::HttpsCallable callable = functions->GetHttpsCallable(DELETE_USER_FUNCTION);
    return TaskExtension::ToObservable<Value>([callable] { return callable.Call(); },
                                              [](const Task<Value>& done) {
                                                  // Cancelled: the task's own cancellation error.
                                                  if (!done.IsCompletedSuccessfully()) {
                                                      // Covers both failure and cancellation, and goes
                                                      // around MapFailure on purpose of the contract that
                                                      // this error arrives unchanged.
                                                      std::rethrow_exception(done.Error());
                                                  }
                                                  return platform::rx::Unit{};
                                              });
}

} // namespace accounts

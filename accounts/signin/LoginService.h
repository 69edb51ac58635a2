#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Functions.h"
#include "platform/backend/Task.h"
#include "platform/backend/UserInfo.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <exception>
#include <optional>
#include <string>

namespace accounts {

// The sign-in calls: e-mail, Facebook and Apple sign-in, the user-document check, sign-out and
// the account-deletion function. Every stream gives one value (or one failure) on a backend
// worker; the caller moves it to the main thread. A refusal of the sign-in service is an
// ErrorObject(its code's name, the error, 1000 + its code); a cancelled call a plain "Cancel".
class LoginService {
public:
    static constexpr const char* DELETE_USER_FUNCTION = "v1_deleteUserFunction";
    static constexpr const char* USERS = "users/";

    // Takes the clients of FirebaseManager's app, starting the connection when nobody has yet.
    LoginService();

    platform::rx::Observable<platform::backend::UserInfo> LoginUser(const std::string& email,
                                                                    const std::string& password);
    platform::rx::Observable<platform::backend::UserInfo>
    AuthenticateFacebook(const std::string& accessToken);
    // The authorisation code stands where an access token would; the in-process sign-in service
    // verifies the identity token against the raw nonce and needs no more.
    platform::rx::Observable<platform::backend::UserInfo>
    AuthenticateApple(const std::string& identityToken, const std::string& rawNonce,
                      const std::string& authorizationCode);
    // Whether "users/" + userId exists.
    platform::rx::Observable<bool> IsRegister(const std::string& userId);
    platform::backend::Task<platform::backend::DocumentSnapshot> GetUserData(const std::string& userId);
    // Signs out at once, on the caller's thread.
    void LogOut();
    std::optional<platform::backend::UserInfo> GetUser() const;
    // Succeeds whatever the function returns; its failure is passed on unchanged (9999 at the sink).
    platform::rx::Observable<platform::rx::Unit> DeleteDataAccount();

    // The completion of a sign-in task: the account, or the failure mapped as above.
    static platform::backend::UserInfo
    SignInResult(const platform::backend::Task<platform::backend::UserInfo>& done);
    // A failure of a backend task in the sign-in band: the first sign-in error as 1000 + code,
    // any other error unchanged.
    static std::exception_ptr MapFailure(std::exception_ptr error);

private:
    static void LogSignedIn(const platform::backend::UserInfo& user);

    platform::backend::Functions* functions = nullptr;
    platform::backend::Auth* auth = nullptr;
    platform::backend::Documents* db = nullptr;
};

} // namespace accounts

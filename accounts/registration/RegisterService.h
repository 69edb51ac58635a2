#pragma once

#include "accounts/registration/RegisterBean.h"
#include "platform/backend/Auth.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Task.h"
#include "platform/backend/UserInfo.h"
#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"

#include <string>

namespace accounts {

// Registration's backend calls: the e-mail account, the new user document and the e-mail-in-use
// check. No error here carries an app code (9999 at the sink). Streams complete on workers.
class RegisterService {
public:
    static constexpr const char* USERS = "users/";
    static constexpr const char* REGISTER_CANCEL_MESSAGE = "Register Cancel";

    RegisterService();

    platform::rx::Observable<platform::backend::UserInfo> RegisterID(const RegisterBean& registerBean);
    // Whether some user document has exactly this "email" (case-sensitive).
    platform::rx::Observable<bool> IsEmailAlreadyRegister(const std::string& email);
    // Asked of the backend's own check: a query of "users" by "email" is refused, as its answer
    // would hand out other users' records.
    platform::backend::Task<bool> CheckEmailRegister(const std::string& email);
    // Writes the document, starts a reload of the account (not waited for), emits user.
    platform::rx::Observable<platform::backend::UserInfo> CreateUser(const platform::backend::UserInfo& user,
                                                                     const RegisterBean& registerBean);
    // A retry for an account whose document exists already must not reset what the backend
    // holds: the document is read first, and "point" (0) and "saveTutorial" ([]) are sent
    // only when it lacks them.
    platform::backend::Task<platform::backend::Unit> CreateUserData(const platform::backend::UserInfo& user,
                                                                    const RegisterBean& registerBean);
    platform::backend::Task<platform::backend::UserInfo> ReloadUser(const platform::backend::UserInfo& user);

    // The creation fields for a document that holds existing (none when it does not exist).
    static platform::backend::ValueMap CreationFields(const RegisterBean& registerBean, platform::backend::Timestamp now,
                                                      const platform::backend::ValueMap* existing);

private:
    platform::backend::Auth* auth = nullptr;
    platform::backend::Documents* db = nullptr;
};

} // namespace accounts

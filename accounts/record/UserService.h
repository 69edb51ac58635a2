#pragma once

#include "accounts/record/UserBean.h"
#include "platform/backend/Auth.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Functions.h"
#include "platform/backend/Task.h"
#include "platform/backend/UserInfo.h"
#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace accounts {

// Reads, listens to and writes the user document "users/" + uid, and calls the password reset.
// Every write is a merge. Failures of the document's read and writes are plain errors ("Cancel",
// or the fault's text), so the sink reports them as 9999. Streams complete on backend workers.
class UserService {
public:
    static constexpr const char* USERS = "users/";
    static constexpr const char* RESET_PASSWORD_FUNCTION = "v1_resetPassword";

    UserService();

    // MissingUserRecordError when the account has no record.
    platform::rx::Observable<std::shared_ptr<UserBean>> FetchUserData(const platform::backend::UserInfo& user);
    platform::backend::Task<platform::backend::DocumentSnapshot> GetUserData(const std::string& userId);
    // One value per snapshot that holds "point"; disposing stops the listener. Never completes.
    platform::rx::Observable<int32_t> ListenerPoint(const platform::backend::UserInfo& user);

    // The whole-record write; emits the same record once written. It never sends "point" (the
    // backend credits the balance, and the app's copy may be older) nor "saveTutorial" (a
    // record built for the write has none, and the tutorials have a write of their own).
    platform::rx::Observable<std::shared_ptr<UserBean>> EditUser(const platform::backend::UserInfo& user,
                                                                 std::shared_ptr<UserBean> userBean);
    platform::backend::Task<platform::backend::Unit> UpdateUserData(const platform::backend::UserInfo& user,
                                                                    const UserBean& userBean);
    // The fields the whole-record write sends.
    static platform::backend::ValueMap WholeRecordFields(const UserBean& userBean);

    platform::rx::Observable<platform::rx::Unit> UpdateFirstNameUser(const platform::backend::UserInfo& user, const std::string& firstName);
    platform::rx::Observable<platform::rx::Unit> UpdateLastNameUser(const platform::backend::UserInfo& user, const std::string& lastName);
    platform::rx::Observable<platform::rx::Unit> UpdateNickNameUser(const platform::backend::UserInfo& user, const std::string& nickName);
    platform::rx::Observable<platform::rx::Unit> UpdateBirthDayUser(const platform::backend::UserInfo& user, foundation::DateTime birthDay);
    platform::rx::Observable<platform::rx::Unit> UpdateEmailUser(const platform::backend::UserInfo& user, const std::string& email);
    platform::rx::Observable<platform::rx::Unit> UpdatePhoneUser(const platform::backend::UserInfo& user, const std::string& phone);
    platform::rx::Observable<platform::rx::Unit> UpdateCitizenIDUser(const platform::backend::UserInfo& user, const std::string& citizenID);
    platform::rx::Observable<platform::rx::Unit> UpdateAddressUser(const platform::backend::UserInfo& user, const std::string& address);
    platform::rx::Observable<platform::rx::Unit> UpdateSchoolUser(const platform::backend::UserInfo& user, const std::string& schoolName);
    platform::rx::Observable<platform::rx::Unit> UpdateSaveTutorial(const platform::backend::UserInfo& user, const std::vector<int32_t>& saveTutorial);

    platform::backend::Task<platform::backend::Unit> UpdateFirstNameData(const platform::backend::UserInfo& user, const std::string& firstName);
    platform::backend::Task<platform::backend::Unit> UpdateLastNameData(const platform::backend::UserInfo& user, const std::string& lastName);
    platform::backend::Task<platform::backend::Unit> UpdateNickNameData(const platform::backend::UserInfo& user, const std::string& nickName);
    platform::backend::Task<platform::backend::Unit> UpdateBirthDayData(const platform::backend::UserInfo& user, foundation::DateTime birthDay);
    platform::backend::Task<platform::backend::Unit> UpdateEmailData(const platform::backend::UserInfo& user, const std::string& email);
    platform::backend::Task<platform::backend::Unit> UpdatePhoneNumberData(const platform::backend::UserInfo& user, const std::string& phone);
    platform::backend::Task<platform::backend::Unit> UpdateCitizenIDData(const platform::backend::UserInfo& user, const std::string& citizenID);
    platform::backend::Task<platform::backend::Unit> UpdateAddressData(const platform::backend::UserInfo& user, const std::string& address);
    platform::backend::Task<platform::backend::Unit> UpdateSchoolData(const platform::backend::UserInfo& user, const std::string& schoolName);
    platform::backend::Task<platform::backend::Unit> UpdateSaveTutorialData(const platform::backend::UserInfo& user, const std::vector<int32_t>& saveTutorial);

    // The "data" of the reset function; ErrorObject 2000 + functions code, or "Reset Cancel".
    platform::rx::Observable<platform::backend::Value> ResetPassword(const std::string& userEmail);

    // The task-fault check of the document's read and writes: "Cancel" when cancelled; for a
    // fault of the client's general error type "AuthError.<code name>: ", else the fault's text.
    template <class T> static void CheckTaskError(const platform::backend::Task<T>& done);
    static std::exception_ptr FaultError(std::exception_ptr fault);

private:
    platform::backend::Task<platform::backend::Unit> WriteField(const platform::backend::UserInfo& user, const std::string& key,
                                                                platform::backend::Value value);
    platform::rx::Observable<platform::rx::Unit> Written(std::function<platform::backend::Task<platform::backend::Unit>()> write);

    platform::backend::Auth* auth = nullptr;
    platform::backend::Documents* db = nullptr;
    platform::backend::Functions* functions = nullptr;
};

template <class T> void UserService::CheckTaskError(const platform::backend::Task<T>& done) {
    if (done.IsCanceled()) {
        throw std::runtime_error("Cancel");
    }
    if (done.IsFaulted()) {
        std::rethrow_exception(FaultError(done.Error()));
    }
}

} // namespace accounts

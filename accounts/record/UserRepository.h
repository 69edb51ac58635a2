#pragma once

#include "accounts/record/UserBean.h"
#include "accounts/registration/RegisterBean.h"
#include "accounts/social/AppleBean.h"
#include "foundation/dates/DateTime.h"
#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/backend/UserInfo.h"
#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class RemoteConfigService;
}

namespace accounts {

class LoginService;
class RegisterService;
class UserService;

// The app-wide holder of the signed-in account and its user record. Every backend result is
// delivered on the main thread, and the caching steps (user, userBean, the fields of the cached
// record) happen there, just before the value is delivered. A failed operation leaves the cache
// as it was.
class UserRepository : public foundation::RepositoryProviderComponent {
public:
    using UserBeanPtr = std::shared_ptr<UserBean>;

    UserRepository();
    ~UserRepository() override;

    // The cached record when there is one and fetch is false (delivered at once on the
    // subscriber's thread); otherwise a read. ErrorObject 2000 "Cannot Login" when nobody is
    // signed in.
    platform::rx::Observable<UserBeanPtr> GetUserData(bool fetch);
    // An account without a record fails with MissingUserRecordError and stays signed in; the
    // next e-mail registration of its address finishes it.
    platform::rx::Observable<UserBeanPtr> Login(const std::string& email, const std::string& password, bool fetch);
    platform::rx::Observable<platform::backend::UserInfo> LoginFacebook(const std::string& accessToken);
    // Fails at once with a plain error without a message of its own when appleBean has no credential.
    platform::rx::Observable<platform::backend::UserInfo> LoginApple(const AppleBean& appleBean, const std::string& rawNonce);
    // With either flag the account exists already (in user) and only its document is made.
    platform::rx::Observable<UserBeanPtr> Register(const RegisterBean& registerBean, bool isFromFacebook, bool isFromApple);
    platform::rx::Observable<bool> IsRegister();
    platform::rx::Observable<bool> IsEmailAlreadyRegister(const std::string& email);
    // Every value of the live balance, on the main thread; also written into the cached record.
    platform::rx::Observable<int32_t> ListenerPointUpdate();
    // The whole-record write; on success the cached record is newUserBean itself.
    platform::rx::Observable<UserBeanPtr> EditUserData(UserBeanPtr newUserBean);

    platform::rx::Observable<platform::rx::Unit> UpdateFirstName(const std::string& firstName);
    platform::rx::Observable<platform::rx::Unit> UpdateLastName(const std::string& lastName);
    platform::rx::Observable<platform::rx::Unit> UpdateNickName(const std::string& nickName);
    // "d/M/yyyy" (invariant, Gregorian); "-", "" or none store UserBean::MIN_DATE, and so does a
    // date less than a year before now (or in the future). Another text throws
    // std::invalid_argument here, before any stream exists.
    platform::rx::Observable<platform::rx::Unit> UpdateBirthDay(const std::optional<std::string>& birthDay);
    platform::rx::Observable<platform::rx::Unit> UpdateEmail(const std::string& email);
    platform::rx::Observable<platform::rx::Unit> UpdatePhoneNumber(const std::string& phone);
    platform::rx::Observable<platform::rx::Unit> UpdateCitizenID(const std::string& citizenID);
    platform::rx::Observable<platform::rx::Unit> UpdateAddress(const std::string& address);
    platform::rx::Observable<platform::rx::Unit> UpdateSchool(const std::string& schoolName);
    platform::rx::Observable<platform::rx::Unit> UpdateSaveTutorial(const std::vector<int32_t>& saveTutorial);

    // The reset function's "data".
    platform::rx::Observable<platform::backend::Value> ForgotPassword(const std::string& email);
    // Not moved to the main thread: the caller does that.
    platform::rx::Observable<platform::rx::Unit> DeleteDataAccount();
    // Signs out of the sign-in service; nothing else.
    void LogOut();

    // The date UpdateBirthDay stores for a text, against now (local).
    static foundation::DateTime BirthDayFromText(const std::optional<std::string>& birthDay, foundation::DateTime now);

    foundation::RemoteConfigService& RemoteConfig() { return *remoteConfigService; }

    void Ping() override {}

    // The signed-in account; other features read it for the user id of every per-user path.
    std::optional<platform::backend::UserInfo> user;
    // The cached record, shared with UserPod after a read through the pod.
    UserBeanPtr userBean;

private:
    // The e-mail account of a registration. A retry must not ask for the same account again: the
    // account an earlier attempt made is still signed in and is used, and an account of that
    // address and password without a user document is finished rather than lost.
    platform::rx::Observable<platform::backend::UserInfo> CreateEmailAccount(const RegisterBean& registerBean);
    static bool SameAddress(const std::string& a, const std::string& b);
    // The account in user, taking the sign-in service's current one when none is held.
    std::optional<platform::backend::UserInfo> SignedInUser();
    platform::rx::Observable<platform::rx::Unit> UpdateField(
        std::function<platform::rx::Observable<platform::rx::Unit>(const platform::backend::UserInfo&)> write,
        std::function<void(UserBean&)> cache);

    // The e-mail account a registration made whose record has not been read back yet.
    std::optional<platform::backend::UserInfo> unfinishedAccount;
    std::unique_ptr<UserService> userService;
    std::unique_ptr<LoginService> loginService;
    std::unique_ptr<RegisterService> registerService;
    std::unique_ptr<foundation::RemoteConfigService> remoteConfigService;
};

} // namespace accounts

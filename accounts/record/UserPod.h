#pragma once

#include "accounts/record/UserBean.h"
#include "accounts/registration/RegisterBean.h"
#include "diary/entries/Diary.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace diary {
class DiaryRepository;
}

namespace accounts {

class LoginTimeRepository;
class UserRepository;

// What every feature asks for the signed-in user: the record, the live balance, the newest diary
// entry of the month, the first-login-of-the-day test and log-out. Main thread only; results
// arrive through UserRepository, which delivers them on the main thread.
class UserPod : public foundation::PodProviderComponent {
public:
    static constexpr const char* IS_LOGIN = "IsLogin";

    UserPod();

    platform::rx::Observable<std::shared_ptr<UserBean>> GetUserData(bool fetch);
    // Always a fresh sign-in and read.
    platform::rx::Observable<std::shared_ptr<UserBean>> Login(const std::string& email, const std::string& password);
    platform::rx::Observable<platform::rx::Unit> Register(const RegisterBean& registerBean, bool isFromFacebook, bool isFromApple);
    std::shared_ptr<UserBean> GetUserBean() const { return userBean; }
    // The signed-in account's id; std::logic_error when nobody has signed in.
    std::string GetUserID() const;
    // The live balance; every value is also written into the pod's record.
    platform::rx::Observable<int32_t> GetPointListener();
    // This month's entries from the backend; LastDiary becomes the newest, or empty.
    platform::rx::Observable<platform::rx::Unit> GetDiaryListThisMonth();
    // True when no recorded login of this user falls on today's local date.
    platform::rx::Observable<bool> IsLoginFirstOfDay();
    // Records a login now.
    platform::rx::Observable<platform::rx::Unit> SaveLogin();
    // Starts the remote-configuration fetch without waiting for it.
    void FetchData();
    // "IsLogin" 0, saved, then sign-out. Cached records stay until the next sign-in.
    void LogOut();
    // A telephone number other than "" and "-", and a citizen ID other than "".
    bool CheckIsDataAlreadyFilled() const;

    void Ping() override {}

    // The pod's record: the object the repository delivered last through this pod.
    std::shared_ptr<UserBean> userBean;
    platform::rx::ReactiveProperty<int32_t> PointListerner{0};
    platform::rx::ReactiveProperty<std::optional<diary::Diary>> LastDiary{std::nullopt};

private:
    UserRepository& userRepository;
    LoginTimeRepository& loginTimeRepository;
    diary::DiaryRepository& diaryRepository;
};

} // namespace accounts

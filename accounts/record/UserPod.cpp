/*
 * Gives features one entry point to the signed-in user by forwarding to three shared repositories,
 * which the constructor looks up and holds by reference. Records read through GetUserData or Login
 * are kept in userBean as they pass, and GetPointListener writes live balances into that same
 * object. The diary, first-login and save-login streams are deferred, so the user id and the clock
 * are read at subscription. GetUserID needs an account already held by UserRepository, so a
 * sign-in or a read has to come first.
 */
#include "accounts/record/UserPod.h"

#include "accounts/record/LoginTimeRepository.h"
#include "accounts/record/UserRepository.h"
#include "diary/entries/DiaryRepository.h"
#include "foundation/connection/RemoteConfigService.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"

#include <stdexcept>

namespace accounts {

using foundation::RepositoryProvider;
namespace rx = platform::rx;

UserPod::UserPod()
    : userRepository(RepositoryProvider::Instance().Get<UserRepository>()),
      loginTimeRepository(RepositoryProvider::Instance().Get<LoginTimeRepository>()),
      diaryRepository(RepositoryProvider::Instance().Get<diary::DiaryRepository>()) {}

rx::Observable<std::shared_ptr<UserBean>> UserPod::GetUserData(bool fetch) {
    return userRepository.GetUserData(fetch).Do([this](const std::shared_ptr<UserBean>& read) { userBean = read; });
}

rx::Observable<std::shared_ptr<UserBean>> UserPod::Login(const std::string& email, const std::string& password) {
    return userRepository.Login(email, password, true).Do([this](const std::shared_ptr<UserBean>& read) { userBean = read; });
}

rx::Observable<rx::Unit> UserPod::Register(const RegisterBean& registerBean, bool isFromFacebook, bool isFromApple) {
    // Drops the record that the repository delivers and, unlike Login, does not fill the pod's
    // userBean; a later GetUserData does that.
    return userRepository.Register(registerBean, isFromFacebook, isFromApple).AsUnit();
}

std::string UserPod::GetUserID() const {
    if (!userRepository.user) {
        throw std::logic_error("UserPod.GetUserID: nobody is signed in");
    }
    return userRepository.user->uid;
}

rx::Observable<int32_t> UserPod::GetPointListener() {
    return userRepository.ListenerPointUpdate().Do([this](int32_t point) {
        if (userBean) {
            userBean->point = point;
        }
    });
}

rx::Observable<rx::Unit> UserPod::GetDiaryListThisMonth() {
    return rx::Defer<rx::Unit>([this] {
        return diaryRepository.UpdateDiaryDataList()
            .Do([this](const std::vector<diary::Diary>& list) {
                // front() on an empty list is undefined, so a month without entries clears
                // LastDiary instead.
                LastDiary.SetValue(list.empty() ? std::nullopt : std::optional<diary::Diary>(list.front()));
            })
            .AsUnit();
    });
}

// Ask before SaveLogin: once that has stored a row for today, the answer is false. With the last
// login at 23:50 and now at 00:10 the dates differ, so the answer is true.
rx::Observable<bool> UserPod::IsLoginFirstOfDay() {
    return rx::Defer<bool>([this] {
        return loginTimeRepository.GetLoginDatabase(GetUserID(), true).Select([](const std::vector<UserLogin>& rows) {
            foundation::DateTime now = foundation::DeviceClock::Now();
            for (const UserLogin& row : rows) {
                if (foundation::DateTimeExtension::IsSameDate(foundation::DeviceClock::ToLocal(row.loginDateTime), now)) {
                    return false;
                }
            }
            return true;
        });
    });
}

rx::Observable<rx::Unit> UserPod::SaveLogin() {
    return rx::Defer<rx::Unit>([this] { return loginTimeRepository.SaveLoginTime(GetUserID()); });
}

void UserPod::FetchData() {
    userRepository.RemoteConfig().FetchDataAsync();
}

void UserPod::LogOut() {
    platform::prefs::Preferences& preferences = platform::prefs::Preferences::Default();
    // The flag is saved before the sign-out, and a failed save is logged without stopping it.
    preferences.SetInt(IS_LOGIN, 0);
    if (!preferences.Save()) {
        platform::runtime::Log::Error("UserPod.LogOut: the preferences could not be saved");
    }
    userRepository.LogOut();
}

bool UserPod::CheckIsDataAlreadyFilled() const {
    return userBean && !userBean->phoneNumber.empty() && userBean->phoneNumber != "-" && !userBean->citizenID.empty();
}

} // namespace accounts

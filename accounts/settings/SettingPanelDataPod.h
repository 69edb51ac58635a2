#pragma once

#include "accounts/record/UserBean.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <string>

namespace accounts {

class ApplePod;
class UserPod;
class UserRepository;

// The settings panel's logic: the two sound switches it shows, the user record for the name
// line, and the sign-out steps.
class SettingPanelDataPod : public foundation::PodProviderComponent {
public:
    SettingPanelDataPod();

    // The cached record, read from the backend only when none is cached.
    platform::rx::Observable<std::shared_ptr<UserBean>> GetUserData();
    // The stored Apple user forgotten where Apple sign-in is supported, "IsLogin" 0 and saved
    // (with whatever was set before it), then sign-out.
    void Logout();
    // A deleted account's rows of the local tables Diary and UserLogin; failures are logged.
    static void ForgetLocalData(const std::string& userId);

    void Ping() override {}

    bool MusicBool = true;
    bool SoundBool = true;
    UserRepository& userRepository;
    UserPod& userpod;
    ApplePod& applePod;
};

} // namespace accounts

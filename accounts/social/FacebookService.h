#pragma once

#include "accounts/social/FacebookBean.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <vector>
#include <string>

namespace platform::social {
class LocalFacebookSdk;
}

namespace accounts {

// The calls to the Facebook SDK. Every stream does its work when subscribed and answers on the
// thread the SDK calls back on (the main thread).
class FacebookService {
public:
    static constexpr const char* ME_REQUEST = "/me?fields=id,first_name,last_name,email";
    static constexpr const char* USER_CANCELLED = "User cancelled login";
    static constexpr const char* LOGIN_CANCELLED = "Login Cancelled";

    FacebookService() = default;

    // Set-up of the SDK (once), then the app-activation report.
    platform::rx::Observable<platform::rx::Unit> Init();
    // Facebook's sign-in with the read permission "email", then the profile with its access token.
    platform::rx::Observable<FacebookBean> Login();
    platform::rx::Observable<FacebookBean> GetFaceBookData();

    // The SDK's hide callback: the app's clock stands still while Facebook's screens cover it.
    static void OnHideApp(bool isAppShown);

    static const std::vector<std::string>& ReadPermissions();

private:
    // The device's SDK, installed over the keys the embedded backend verifies with.
    static platform::social::LocalFacebookSdk& Sdk();
};

} // namespace accounts

#pragma once

#include "accounts/record/UserBean.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::runtime {
class SceneObject;
}

namespace accounts {

class UserPod;

// The sign-in form's logic, owned by LoginPanelView: the validity of the two fields, what was
// typed last, and the e-mail sign-in itself.
class LoginPanelPod {
public:
    static constexpr int PASSWORD_MIN_LENGTH = 6;

    // The combined validity follows the two streams for as long as owner lives.
    explicit LoginPanelPod(platform::runtime::SceneObject& owner);

    void ValidateEmail(const std::string& str);
    // Whether str has at least length UTF-16 code units, sent on subject.
    void ValidateLimitLength(const platform::rx::Subject<bool>& subject, const std::string& str, int length);
    // Both fields invalid again; email and password keep their values.
    void ResetDataAndValidate();
    // A fresh sign-in with email and password and a read of the record, on the main thread.
    platform::rx::Observable<std::shared_ptr<UserBean>> Login();

    static int Utf16Length(const std::string& str);

    platform::rx::Subject<bool> IsEmailProperty;
    platform::rx::Subject<bool> IsPasswordProperty;
    std::string email;
    std::string password;
    // The panel's copy of the preference "IsLogin".
    int32_t LoginCheck = 0;
    // True while both fields are valid; set only once each stream has spoken.
    platform::rx::ReactiveProperty<bool> IsAllFieldValidated{false};
    UserPod& userPod;
};

} // namespace accounts

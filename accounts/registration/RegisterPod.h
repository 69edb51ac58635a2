#pragma once

#include "accounts/registration/RegisterBean.h"
#include "foundation/robot/BotGender.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform::runtime {
class SceneObject;
}

namespace accounts {

// The state the three registration steps share: the record being filled, one validity stream
// per field, the combined validity of each step and the chosen robot. Made by the login scene's
// root for each start of the scene; its combinations live as long as that owner object.
class RegisterPod {
public:
    using BoolStream = platform::rx::Subject<bool>;

    explicit RegisterPod(platform::runtime::SceneObject& owner);

    static void ValidateInput(const BoolStream& stream, const std::optional<std::string>& text);
    // The name pattern, on plain text of at most maxCharacters (foundation::FieldLimits).
    static void ValidateName(const BoolStream& stream, const std::optional<std::string>& text, std::size_t maxCharacters);
    // Called only with a non-empty text: the telephone check of every form.
    void ValidatePhoneNumber(const std::string& text);
    // The auth service's own password rule, so that the robot step is never refused a password.
    static void ValidatePassword(const BoolStream& stream, const std::string& text);
    void ValidateEmail(const std::string& text);
    void ValidateConfirmPassword(const std::string& first, const std::string& second);
    void ResetDataValidate();
    void ResetDataValidateSetPassword();
    void ResetInputFieldRegister();
    // A provider's names count as valid (Apple sends none after the first sign-in) unless they
    // are no plain text within the names' limits.
    void LoginProviderAutoFieldValidate(const std::string& firstName, const std::string& lastName);
    void ChangeBot(foundation::BotGender bot);
    platform::rx::Observable<platform::rx::Unit> Register(bool isFromFacebook, bool isFromApple);
    platform::rx::Observable<bool> IsRegister();

    // Validity of the registration form's fields (no current value).
    BoolStream IsFirstnameValidProperty;
    BoolStream IslastnameValidProperty;
    BoolStream IsNicknameValidProperty;
    BoolStream IsPhoneNumberProperty;
    BoolStream IsSchoolnameValidProperty;
    BoolStream IsProvinceValidProperty;
    // Validity of the e-mail and password step's fields.
    BoolStream IsEmailProperty;
    BoolStream IsPasswordProperty;
    BoolStream IsComfirmPasswordProperty;
    // True while the confirmation equals the password or is too short to compare.
    platform::rx::ReactiveProperty<bool> IsPasswordNotMatch{true};
    platform::rx::ReactiveProperty<bool> IsAllFieldValidated{false};
    platform::rx::ReactiveProperty<bool> IsAllFieldPasswordValidated{false};
    RegisterBean registerBean;
    std::string confirmpassword;
    platform::rx::ReactiveProperty<foundation::BotGender> gender{foundation::BotGender::Male};
};

} // namespace accounts

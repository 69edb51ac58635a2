#pragma once

#include "accounts/record/UserBean.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace accounts {

class EditProfileButtonPod;
class UserPod;
class UserRepository;

// The profile editor's logic: the validation streams of the six checked fields, the citizen-ID
// check and the one-field write chosen by the field being edited.
class EditProfileDataPanelPod : public foundation::PodProviderComponent {
public:
    static constexpr std::size_t CITIZEN_ID_LENGTH = 13;

    EditProfileDataPanelPod();

    // The cached record, or a backend read when none is cached.
    platform::rx::Observable<std::shared_ptr<UserBean>> GetUserData();
    // Writes data to the field of EditProfileState only; close writes nothing and emits at once.
    platform::rx::Observable<platform::rx::Unit> SubmitEdit(const std::string& data);

    // Whether the text is not empty.
    static void ValidateInput(const platform::rx::Subject<bool>& subject, const std::string& text);
    static void ValidateName(const platform::rx::Subject<bool>& subject, const std::string& text);
    void ValidateEmail(const std::string& text);
    // A leading "0" and at least length characters.
    void ValidatePhoneLength(const std::string& text, std::size_t length);
    // Thirteen decimal digits whose last is the check digit of the first twelve. Any other
    // character makes the ID invalid (it is never read as 0).
    static bool IsValidCheckPersonID(const std::string& pid);

    void Ping() override {}

    platform::rx::Subject<bool> IsFirstnameValidated;
    platform::rx::Subject<bool> IsLastnameValidated;
    platform::rx::Subject<bool> IsNicknameValidated;
    platform::rx::Subject<bool> IsEmailValidated;
    platform::rx::Subject<bool> IsPhoneNumberValidated;
    platform::rx::Subject<bool> IsCitizenIDValidated;

private:
    UserRepository& userRepository;
    UserPod& userpod;
    EditProfileButtonPod& editeProfileStatePod;
};

} // namespace accounts

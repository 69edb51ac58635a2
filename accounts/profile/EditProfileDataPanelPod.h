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

// The profile editor's logic: the validation streams of the eight checked fields, the citizen-ID
// check and the one-field write chosen by the field being edited. The limits are
// foundation::FieldLimits, the same as at registration.
class EditProfileDataPanelPod : public foundation::PodProviderComponent {
public:
    EditProfileDataPanelPod();

    // The cached record, or a backend read when none is cached.
    platform::rx::Observable<std::shared_ptr<UserBean>> GetUserData();
    // Writes data to the field of EditProfileState only; close writes nothing and emits at once.
    platform::rx::Observable<platform::rx::Unit> SubmitEdit(const std::string& data);

    // Whether the text is not empty.
    static void ValidateInput(const platform::rx::Subject<bool>& subject, const std::string& text);
    // The name pattern, on plain text of at most maxCharacters.
    static void ValidateName(const platform::rx::Subject<bool>& subject, const std::string& text, std::size_t maxCharacters);
    // Free text (the address, the school): plain text of at most maxCharacters, empty allowed.
    static void ValidatePlainText(const platform::rx::Subject<bool>& subject, const std::string& text,
                                  std::size_t maxCharacters);
    void ValidateEmail(const std::string& text);
    // Called only with a non-empty text: the telephone check of registration.
    void ValidatePhoneNumber(const std::string& text);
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
    platform::rx::Subject<bool> IsAddressValidated;
    platform::rx::Subject<bool> IsSchoolnameValidated;

private:
    UserRepository& userRepository;
    UserPod& userpod;
    EditProfileButtonPod& editeProfileStatePod;
};

} // namespace accounts

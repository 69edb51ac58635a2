/*
 * Turns the editor's text into validation events and a single repository write. The static
 * validators emit on whichever stream the caller passes, while the e-mail and phone checks emit on
 * the pod's own streams. SubmitEdit takes its target from EditProfileButtonPod, so the field being
 * edited must be set there before the call.
 */
#include "accounts/profile/EditProfileDataPanelPod.h"

#include "accounts/profile/EditProfileButtonPod.h"
#include "accounts/record/UserPod.h"
#include "accounts/record/UserRepository.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/text/TextValidate.h"
#include "platform/rx/Factories.h"

namespace accounts {

namespace rx = platform::rx;

namespace {

using foundation::FieldLimits;
using foundation::TextValidate;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

EditProfileDataPanelPod::EditProfileDataPanelPod()
    : userRepository(foundation::RepositoryProvider::Instance().Get<UserRepository>()),
      userpod(foundation::PodProvider::Instance().Get<UserPod>()),
      editeProfileStatePod(foundation::PodProvider::Instance().Get<EditProfileButtonPod>()) {}

rx::Observable<std::shared_ptr<UserBean>> EditProfileDataPanelPod::GetUserData() { return userpod.GetUserData(false); }

rx::Observable<rx::Unit> EditProfileDataPanelPod::SubmitEdit(const std::string& data) {
    // Read at the call and captured by value, so a change of the edited field before the
    // subscription does not redirect the write.
    const EditProfileState state = editeProfileStatePod.EditProfileState.Value();
    // Deferred: an unreadable birthday text fails the stream instead of throwing here.
    return rx::Defer<rx::Unit>([this, state, data]() -> rx::Observable<rx::Unit> {
        switch (state) {
        case EditProfileState::firstName: return userRepository.UpdateFirstName(data);
        case EditProfileState::lastName: return userRepository.UpdateLastName(data);
        case EditProfileState::nickName: return userRepository.UpdateNickName(data);
        case EditProfileState::birthday: return userRepository.UpdateBirthDay(data);
        case EditProfileState::email: return userRepository.UpdateEmail(data);
        case EditProfileState::phoneNumber: return userRepository.UpdatePhoneNumber(data);
        case EditProfileState::citizenID: return userRepository.UpdateCitizenID(data);
        case EditProfileState::address: return userRepository.UpdateAddress(data);
        case EditProfileState::schoolName: return userRepository.UpdateSchool(data);
        case EditProfileState::close: break;
        }
        return rx::Return(rx::Unit{});
    });
}

void EditProfileDataPanelPod::ValidateInput(const rx::Subject<bool>& subject, const std::string& text) {
    subject.OnNext(!text.empty());
}

void EditProfileDataPanelPod::ValidateName(const rx::Subject<bool>& subject, const std::string& text,
                                           std::size_t maxCharacters) {
    // One result for two tests: a text that fits the pattern but runs past maxCharacters still
    // emits false.
    subject.OnNext(TextValidate::IsThaiAndEng(text) && TextValidate::IsPlainText(text, maxCharacters));
}

void EditProfileDataPanelPod::ValidatePlainText(const rx::Subject<bool>& subject, const std::string& text,
                                                std::size_t maxCharacters) {
    subject.OnNext(TextValidate::IsPlainText(text, maxCharacters));
}

void EditProfileDataPanelPod::ValidateEmail(const std::string& text) { IsEmailValidated.OnNext(TextValidate::IsEmail(text)); }

void EditProfileDataPanelPod::ValidatePhoneNumber(const std::string& text) {
    IsPhoneNumberValidated.OnNext(TextValidate::IsPhoneNumber(text));
}

bool EditProfileDataPanelPod::IsValidCheckPersonID(const std::string& pid) {
    if (pid.size() != FieldLimits::CITIZEN_ID) {
        return false;
    }
    // Digits are checked before any arithmetic, since subtracting '0' from another character would
    // still give a number and could let a bad ID pass.
    for (char c : pid) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    int sum = 0;
    // The first twelve digits are weighted 13 down to 2 from the left; the last digit stays out of
    // the sum.
    for (std::size_t i = 0; i + 1 < FieldLimits::CITIZEN_ID; ++i) {
        sum += (pid[i] - '0') * static_cast<int>(FieldLimits::CITIZEN_ID - i);
    }
    // For 1234567890121 the sum is 352, 352 % 11 is 0, 11 - 0 is 11 and 11 % 10 gives 1, the last
    // digit, so the ID passes. The outer % 10 folds 10 and 11 into the single digits 0 and 1.
    const int checkDigit = (11 - sum % 11) % 10;
    return pid.back() - '0' == checkDigit;
}

} // namespace accounts

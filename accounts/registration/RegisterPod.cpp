/*
 * Turns raw form input into true/false validity signals and folds these into one flag per
 * registration step. The Validate methods push a bool into a field's stream; the constructor
 * combines the streams, so the two IsAllField flags follow without further calls. As usual in Rx,
 * a combination yields nothing until each of its sources has emitted, and the field streams hold
 * no start value, so the two validity resets also prime them. The filled registerBean then goes to
 * UserPod, or its e-mail alone to UserRepository.
 */
#include "accounts/registration/RegisterPod.h"

#include "accounts/record/UserPod.h"
#include "accounts/record/UserRepository.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/text/TextValidate.h"
#include "platform/backend/AccountRules.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/Combinators.h"

#include <algorithm>
#include <vector>

namespace accounts {

namespace rx = platform::rx;

namespace {

bool AllTrue(const std::vector<bool>& values) {
    return std::all_of(values.begin(), values.end(), [](bool valid) { return valid; });
}

} // namespace

RegisterPod::RegisterPod(platform::runtime::SceneObject& owner) {
    // The callbacks capture this, so the pod has to stay at one address for as long as owner keeps
    // the subscriptions.
    rx::CombineLatest(std::vector<rx::Observable<bool>>{
                          IsFirstnameValidProperty.AsObservable(), IslastnameValidProperty.AsObservable(),
                          IsNicknameValidProperty.AsObservable(), IsPhoneNumberProperty.AsObservable(),
                          IsSchoolnameValidProperty.AsObservable(), IsProvinceValidProperty.AsObservable()})
        .Subscribe([this](const std::vector<bool>& values) { IsAllFieldValidated.SetValue(AllTrue(values)); })
        .AddTo(owner);
    // IsPasswordNotMatch can be joined with the validity streams because its true means that the
    // two passwords are equal.
    rx::CombineLatest(std::vector<rx::Observable<bool>>{IsEmailProperty.AsObservable(), IsPasswordProperty.AsObservable(),
                                                        IsComfirmPasswordProperty.AsObservable(),
                                                        IsPasswordNotMatch.AsObservable()})
        .Subscribe([this](const std::vector<bool>& values) { IsAllFieldPasswordValidated.SetValue(AllTrue(values)); })
        .AddTo(owner);
}

void RegisterPod::ValidateInput(const BoolStream& stream, const std::optional<std::string>& text) {
    stream.OnNext(text.has_value() && !text->empty());
}

void RegisterPod::ValidateName(const BoolStream& stream, const std::optional<std::string>& text,
                               std::size_t maxCharacters) {
    // The pattern check takes the optional itself and has to come first: *text is read only once
    // that check has passed.
    stream.OnNext(foundation::TextValidate::IsThaiAndEng(text) &&
                  foundation::TextValidate::IsPlainText(*text, maxCharacters));
}

void RegisterPod::ValidatePhoneNumber(const std::string& text) {
    IsPhoneNumberProperty.OnNext(foundation::TextValidate::IsPhoneNumber(text));
}

void RegisterPod::ValidatePassword(const BoolStream& stream, const std::string& text) {
    stream.OnNext(platform::backend::AccountRules::IsAcceptedPassword(text));
}

void RegisterPod::ValidateEmail(const std::string& text) { IsEmailProperty.OnNext(foundation::TextValidate::IsEmail(text)); }

void RegisterPod::ValidateConfirmPassword(const std::string& first, const std::string& second) {
    IsPasswordNotMatch.SetValue(first == second);
}

void RegisterPod::ResetDataValidate() {
    // Pointers, so that the loop emits on the members themselves and not on copies.
    for (const BoolStream* stream : {&IsFirstnameValidProperty, &IslastnameValidProperty, &IsNicknameValidProperty,
                                     &IsPhoneNumberProperty, &IsSchoolnameValidProperty, &IsProvinceValidProperty}) {
        stream->OnNext(false);
    }
    // The telephone ends at true, so leaving it untouched does not hold the step back; the other
    // five stay false and keep the combined flag false.
    IsPhoneNumberProperty.OnNext(true);
    IsAllFieldValidated.SetValue(false);
}

void RegisterPod::ResetDataValidateSetPassword() {
    IsEmailProperty.OnNext(false);
    IsPasswordProperty.OnNext(false);
    IsComfirmPasswordProperty.OnNext(false);
    // True is the "no mismatch" state, so a cleared form starts without one.
    IsPasswordNotMatch.SetValue(true);
    IsAllFieldPasswordValidated.SetValue(false);
}

// Only the birthday goes back to its start value; the rest of registerBean keeps what was entered.
void RegisterPod::ResetInputFieldRegister() { registerBean.BirthDay = UserBean::MIN_DATE; }

void RegisterPod::LoginProviderAutoFieldValidate(const std::string& firstName, const std::string& lastName) {
    using foundation::FieldLimits;
    // Skips the IsThaiAndEng pattern that ValidateName applies to typed names.
    IsFirstnameValidProperty.OnNext(foundation::TextValidate::IsPlainText(firstName, FieldLimits::FIRST_NAME));
    IslastnameValidProperty.OnNext(foundation::TextValidate::IsPlainText(lastName, FieldLimits::LAST_NAME));
}

void RegisterPod::ChangeBot(foundation::BotGender bot) {
    // The choice is kept twice: gender for observers, registerBean.Gender for what Register sends.
    // Change both together.
    gender.SetValue(bot);
    registerBean.Gender = bot;
}

rx::Observable<rx::Unit> RegisterPod::Register(bool isFromFacebook, bool isFromApple) {
    return foundation::PodProvider::Instance().Get<UserPod>().Register(registerBean, isFromFacebook, isFromApple);
}

rx::Observable<bool> RegisterPod::IsRegister() {
    return foundation::RepositoryProvider::Instance().Get<UserRepository>().IsEmailAlreadyRegister(registerBean.Email);
}

} // namespace accounts

/*
 * Turns typed text into two validity streams, joins them into IsAllFieldValidated, and passes the
 * stored email and password to UserPod for the sign-in.
 */
#include "accounts/signin/LoginPanelPod.h"

#include "accounts/record/UserPod.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/text/TextValidate.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/Combinators.h"
#include "platform/ui/Utf8.h"

namespace accounts {

LoginPanelPod::LoginPanelPod(platform::runtime::SceneObject& owner)
    : userPod(foundation::PodProvider::Instance().Get<UserPod>()) {
    // Emits only once both streams have sent a value. The subscription captures this, so the pod
    // must outlive it.
    platform::rx::CombineLatest(IsEmailProperty.AsObservable(), IsPasswordProperty.AsObservable(),
                                [](bool isEmail, bool isPassword) { return isEmail && isPassword; })
        .Subscribe([this](bool valid) { IsAllFieldValidated.SetValue(valid); })
        .AddTo(owner);
}

void LoginPanelPod::ValidateEmail(const std::string& str) { IsEmailProperty.OnNext(foundation::TextValidate::IsEmail(str)); }

void LoginPanelPod::ValidateLimitLength(const platform::rx::Subject<bool>& subject, const std::string& str, int length) {
    // With a length of 6, five ASCII letters send false and six send true.
    subject.OnNext(Utf16Length(str) >= length);
}

void LoginPanelPod::ResetDataAndValidate() {
    IsEmailProperty.OnNext(false);
    IsPasswordProperty.OnNext(false);
    IsAllFieldValidated.SetValue(false);
}

platform::rx::Observable<std::shared_ptr<UserBean>> LoginPanelPod::Login() { return userPod.Login(email, password); }

int LoginPanelPod::Utf16Length(const std::string& str) {
    int units = 0;
    for (size_t at = 0; at < str.size();) {
        size_t length = 1;
        char32_t codePoint = platform::ui::Utf8::Decode(str, at, length);
        // Code points above 0xFFFF take two units in UTF-16, so "ab" plus one of them counts 4.
        units += codePoint > 0xFFFF ? 2 : 1;
        at += length;
    }
    return units;
}

} // namespace accounts

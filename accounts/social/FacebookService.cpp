/*
 * Wraps the callback-style Facebook SDK in streams: set-up, sign-in and the profile request. Login
 * runs the SDK's sign-in, judges its answer, takes the access token, then asks for the profile and
 * joins the two into one bean. The SDK's errors and cancels arrive as ordinary answers and become
 * stream errors here, so a subscriber has one place to handle failure.
 */
#include "accounts/social/FacebookService.h"

#include "accounts/social/SocialSignInPlatform.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/Factories.h"
#include "platform/social/SocialPlatform.h"

#include <exception>

namespace accounts {

using foundation::BackendErrorExtension;
using platform::runtime::Log;
using platform::social::FacebookGraphAnswer;
using platform::social::FacebookLoginAnswer;
using platform::social::LocalFacebookSdk;
namespace rx = platform::rx;

LocalFacebookSdk& FacebookService::Sdk() {
    // Ensure comes first on each access, so the SDK is fetched only after the providers of the
    // current data folder are in place. It throws when there is no runtime.
    SocialSignInPlatform::Ensure();
    return platform::social::SocialPlatform::Facebook();
}

const std::vector<std::string>& FacebookService::ReadPermissions() {
    static const std::vector<std::string> permissions{"email"};
    return permissions;
}

void FacebookService::OnHideApp(bool isAppShown) {
    // The SDK may call back when no runtime is current; there is then no clock to change.
    if (platform::runtime::Runtime* runtime = platform::runtime::Runtime::Current()) {
        runtime->SetTimeScale(isAppShown ? 1.0f : 0.0f);
    }
}

rx::Observable<rx::Unit> FacebookService::Init() {
    return rx::FromAsync<rx::Unit>([](rx::AsyncValueFn<rx::Unit> onValue, rx::AsyncErrorFn onError) {
        LocalFacebookSdk& sdk = Sdk();
        // A repeated Init skips the set-up but still reports the activation, so subscribing again
        // is harmless to the SDK's state.
        if (sdk.IsInitialized()) {
            sdk.ActivateApp();
            onValue(rx::Unit{});
            return;
        }
        sdk.Init(
            [onValue, onError] {
                // The SDK's callback carries no result, so success is read from the SDK itself.
                LocalFacebookSdk& initialised = Sdk();
                if (initialised.IsInitialized()) {
                    Log::Info(" Initialize the Facebook SDK");
                    initialised.ActivateApp();
                    onValue(rx::Unit{});
                } else {
                    Log::Error("Failed to Initialize the Facebook SDK");
                    onError(BackendErrorExtension::PlainError(""));
                }
            },
            &FacebookService::OnHideApp);
    });
}

rx::Observable<FacebookBean> FacebookService::Login() {
    return rx::Defer<FacebookBean>([this]() -> rx::Observable<FacebookBean> {
        // The error callback is left unnamed because this step never fails by itself: the whole
        // answer goes on as a value, and the next step sorts out errors and cancels.
        rx::Observable<FacebookLoginAnswer> signIn =
            rx::FromAsync<FacebookLoginAnswer>([](rx::AsyncValueFn<FacebookLoginAnswer> onValue, rx::AsyncErrorFn) {
                Sdk().LogInWithReadPermissions(ReadPermissions(), [onValue](const FacebookLoginAnswer& a) { onValue(a); });
            });
        return signIn.ContinueWith([this](const FacebookLoginAnswer& a) -> rx::Observable<FacebookBean> {
            // The answer decides, not the SDK's token: after a cancel or an error the SDK may still
            // hold the token of whoever signed in before on this device.
            if (!a.error.empty()) {
                return rx::Throw<FacebookBean>(BackendErrorExtension::PlainError(a.error));
            }
            LocalFacebookSdk& sdk = Sdk();
            // An answer without an error but also without a login counts as a cancel. Passing this
            // test is also what allows the token to be dereferenced below.
            if (a.cancelled || !sdk.IsLoggedIn()) {
                Log::Info(USER_CANCELLED);
                return rx::Throw<FacebookBean>(BackendErrorExtension::PlainError(USER_CANCELLED));
            }
            // Copied, so the lambda below keeps this sign-in's token while the profile request is
            // under way.
            platform::social::FacebookLoginResult token = *sdk.CurrentAccessToken();
            Log::Info(token.userId);
            return GetFaceBookData().Select([token](const FacebookBean& profile) {
                FacebookBean withToken = profile;
                withToken.accessToken = token.accessToken;
                return withToken;
            });
        });
    });
}

rx::Observable<FacebookBean> FacebookService::GetFaceBookData() {
    return rx::FromAsync<FacebookBean>([](rx::AsyncValueFn<FacebookBean> onValue, rx::AsyncErrorFn onError) {
        Sdk().Api(ME_REQUEST, [onValue, onError](const FacebookGraphAnswer& answer) {
            // The error is tested before the cancel flag, so an answer that carries both is
            // reported with the SDK's own message.
            if (!answer.error.empty()) {
                onError(BackendErrorExtension::PlainError(answer.error));
                return;
            }
            if (answer.cancelled) {
                onError(BackendErrorExtension::PlainError(LOGIN_CANCELLED));
                return;
            }
            try {
                // FromJson throws when the text is not a JSON object; the catch turns that into
                // the stream's error, so the subscriber still gets an outcome.
                onValue(FacebookBean::FromJson(answer.rawResult));
            } catch (const std::exception& e) {
                onError(BackendErrorExtension::PlainError(e.what()));
            }
        });
    });
}

} // namespace accounts

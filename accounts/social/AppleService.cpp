/*
 * Wraps the callback-based Apple sign-in manager as streams and keeps the Apple user id in the
 * preferences. A sign-in stores the id, and a revocation, a credential that is no longer
 * authorised or LogOut deletes it. IsAlreadyLoginApple looks only at that key and does not ask
 * Apple. The manager exists only on supported devices, so the methods that use it test for it
 * first.
 */
#include "accounts/social/AppleService.h"

#include "accounts/social/SocialSignInPlatform.h"
#include "foundation/errors/ErrorObject.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"
#include "platform/social/AppleAuthorizationError.h"
#include "platform/social/AppleSignInSupport.h"
#include "platform/social/LocalAppleAuthManager.h"
#include "platform/social/SocialPlatform.h"

#include <stdexcept>

namespace accounts {

using platform::prefs::Preferences;
using platform::runtime::Log;
using platform::social::AppleAuthorizationError;
using platform::social::AppleCredentialState;
using platform::social::AppleIdCredential;
using platform::social::SocialPlatform;
namespace rx = platform::rx;

namespace {

// Gives an unsupported device the same error type as Apple's own failures, so both go through
// ToErrorObject.
AppleAuthorizationError NotSupported() {
    return {AppleAuthorizationError::NOT_HANDLED, "Sign in with Apple is not supported on this device."};
}

} // namespace

AppleService::AppleService() {
    if (platform::social::AppleSignInSupport::IsCurrentPlatformSupported()) {
        // The providers must be in place before the shared provider and picker are fetched for the
        // manager. On an unsupported device the pointer stays null.
        SocialSignInPlatform::Ensure();
        _appleAuthManager = std::make_unique<platform::social::LocalAppleAuthManager>(SocialPlatform::SharedAppleProvider(),
                                                                                      SocialPlatform::SharedPicker());
    }
}

AppleService::~AppleService() = default;

// The text is used twice, as the message and inside a runtime_error as the inner error; the code
// is carried over without an offset, unlike the sign-in service's 1000 + code.
std::exception_ptr AppleService::ToErrorObject(const AppleAuthorizationError& error) {
    return std::make_exception_ptr(
        foundation::ErrorObject(error.message, std::make_exception_ptr(std::runtime_error(error.message)), error.code));
}

void AppleService::DeleteStoredUserId() {
    Preferences& preferences = Preferences::Default();
    // Does nothing when no id is stored, so the several paths that delete it may overlap.
    if (preferences.HasKey(AppleUserIdKey)) {
        preferences.DeleteKey(AppleUserIdKey);
    }
}

rx::Observable<bool> AppleService::Init() {
    return rx::Defer<bool>([this] {
        if (_appleAuthManager) {
            // The callback captures nothing and calls a static method, so it does not rely on this
            // object.
            _appleAuthManager->SetCredentialsRevokedCallback([](const std::string& message) {
                Log::Info("Received revoked callback " + message);
                DeleteStoredUserId();
            });
        }
        // Read at subscription, not when Init is called. Without a manager the stream still
        // answers and does not fail.
        return rx::Return(IsAlreadyLoginApple());
    });
}

bool AppleService::IsAlreadyLoginApple() const { return Preferences::Default().HasKey(AppleUserIdKey); }

rx::Observable<bool> AppleService::CheckCredentialStatusForUserId() {
    return rx::FromAsync<bool>([this](rx::AsyncValueFn<bool> onValue, rx::AsyncErrorFn onError) {
        if (!_appleAuthManager) {
            // Reported through the stream, so a subscriber gets an error here instead of waiting
            // for an answer that no manager would give.
            onError(ToErrorObject(NotSupported()));
            return;
        }
        std::string userId = Preferences::Default().GetString(AppleUserIdKey, "");
        _appleAuthManager->GetCredentialState(
            userId,
            [onValue](AppleCredentialState state) {
                // Only an authorised credential stands for the stored person; a transferred one
                // counts as gone, so that no state leaves the caller waiting.
                if (state == AppleCredentialState::Authorized) {
                    onValue(true);
                    return;
                }
                // Deleted before the answer goes out, so a receiver of false already finds
                // IsAlreadyLoginApple false.
                DeleteStoredUserId();
                onValue(false);
            },
            [onError](const AppleAuthorizationError& error) {
                // A failed check says nothing about the credential itself, so the stored id is
                // left alone.
                Log::Warning("Error while trying to get credential state " + error.CodeName() + " " + error.message);
                onError(ToErrorObject(error));
            });
    });
}

rx::Observable<AppleIdCredential> AppleService::SignInWithApple(const std::string& nonce) {
    return rx::FromAsync<AppleIdCredential>([this, nonce](rx::AsyncValueFn<AppleIdCredential> onValue,
                                                          rx::AsyncErrorFn onError) {
        if (!_appleAuthManager) {
            onError(ToErrorObject(NotSupported()));
            return;
        }
        _appleAuthManager->LoginWithAppleId(
            nonce,
            [onValue](const AppleIdCredential& credential) {
                // Kept without a save of its own; it goes with the next save of the preferences.
                Preferences::Default().SetString(AppleUserIdKey, credential.user);
                // Delivered after the id is stored, so the next step of the stream already sees
                // IsAlreadyLoginApple as true.
                onValue(credential);
            },
            [onError](const AppleAuthorizationError& error) {
                Log::Warning("Sign in with Apple failed " + error.CodeName() + " " + error.message);
                onError(ToErrorObject(error));
            });
    });
}

// Copies a credential into the app's profile; without a credential there is no profile.
std::optional<AppleBean> AppleService::SetupAppleData(const std::string& appleUserId,
                                                      const std::optional<AppleIdCredential>& receivedCredential) {
    if (!receivedCredential) {
        return std::nullopt;
    }
    AppleBean bean;
    bean.email = receivedCredential->email;
    // Without a full name both names stay empty, and an empty first name is what makes
    // AppleRepository fall back on its cached names.
    if (receivedCredential->hasFullName) {
        bean.first_name = receivedCredential->givenName;
        bean.last_name = receivedCredential->familyName;
    }
    bean.credential = receivedCredential;
    bean.id = appleUserId;
    return bean;
}

// The manager stays in place, so SignInWithApple can be called again without a new service.
void AppleService::LogOut() { DeleteStoredUserId(); }

} // namespace accounts

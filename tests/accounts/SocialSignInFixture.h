#pragma once

// The accounts world plus the device's sign-in stand-ins over the embedded backend's keys, and a
// way to answer the account picker while a sign-in stream runs.

#include "AccountsFixture.h"
#include "accounts/social/ApplePod.h"
#include "accounts/social/FacebookPod.h"
#include "accounts/social/SocialSignInPlatform.h"
#include "foundation/errors/ErrorObject.h"
#include "platform/social/AppleSignInSupport.h"
#include "platform/social/LocalAppleAuthManager.h"
#include "platform/social/SocialPlatform.h"

#include <functional>
#include <memory>

namespace accounts::testing {

class SocialSignInFixture : public AccountsFixture {
protected:
    SocialSignInFixture() { SocialSignInPlatform::Ensure(); }
    ~SocialSignInFixture() override {
        platform::social::AppleSignInSupport::SetSupported(false);
        platform::social::SocialPlatform::Uninstall();
    }

    platform::social::LocalAccountPicker& Picker() { return platform::social::SocialPlatform::Picker(); }
    platform::social::LocalFacebookSdk& Sdk() { return platform::social::SocialPlatform::Facebook(); }
    FacebookPod& Facebook() { return foundation::PodProvider::Instance().Get<FacebookPod>(); }
    ApplePod& Apple() { return foundation::PodProvider::Instance().Get<ApplePod>(); }

    // Runs the stream to its end; the first time the picker opens, answer() runs (Choose or
    // Cancel). The Apple manager is updated every frame, as the sign-in panel does.
    template <class T> Outcome<T> Run(const platform::rx::Observable<T>& stream, std::function<void()> answer = {}) {
        auto outcome = RecordOutcome(stream);
        bool answered = false;
        PumpUntil([&] {
            if (appleUpdates && foundation::PodProvider::Instance().Has<ApplePod>()) {
                if (auto* manager = Apple().GetIAppleAuth()) {
                    manager->Update();
                }
            }
            if (!answered && Picker().IsOpen()) {
                answered = true;
                pickerOpened = true;
                if (answer) {
                    answer();
                }
            }
            return outcome->ended;
        });
        EXPECT_TRUE(outcome->ended) << "the stream did not end";
        return *outcome;
    }

    static int CodeOf(std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const foundation::ErrorObject& e) {
            return e.ErrorCode();
        } catch (...) {
            return -1;   // a plain error
        }
    }

    bool appleUpdates = true;
    bool pickerOpened = false;
};

} // namespace accounts::testing

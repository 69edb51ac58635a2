#pragma once

#include "platform/social/LocalAccountPicker.h"
#include "platform/social/LocalAppleProvider.h"
#include "platform/social/LocalFacebookProvider.h"
#include "platform/social/LocalFacebookSdk.h"

#include <filesystem>
#include <memory>

namespace platform::social {

// The stand-in providers of this device, shared by the app's sign-in code and the view that
// presents the account picker. folder must be the one whose keys the backend's verifiers read.
// Main thread only.
class SocialPlatform {
public:
    // Installs anew unless the providers of folder are installed already.
    static void Use(const std::filesystem::path& folder, UnixClock clock = SystemUnixSeconds);
    static void Uninstall();
    static bool IsInstalled() { return current != nullptr; }
    static const std::filesystem::path& Folder();

    // std::logic_error when nothing is installed.
    static LocalAccountPicker& Picker();
    static LocalFacebookSdk& Facebook();
    static std::shared_ptr<LocalAccountPicker> SharedPicker();
    static std::shared_ptr<LocalAppleProvider> SharedAppleProvider();
    static LocalAppleProvider& AppleProvider() { return *SharedAppleProvider(); }

private:
    struct Installed {
        std::filesystem::path folder;
        std::shared_ptr<LocalAccountPicker> picker;
        std::shared_ptr<LocalFacebookProvider> facebookProvider;
        std::shared_ptr<LocalAppleProvider> appleProvider;
        std::unique_ptr<LocalFacebookSdk> facebook;
    };
    static const Installed& Current();

    static inline std::unique_ptr<Installed> current;
};

} // namespace platform::social

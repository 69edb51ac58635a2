/*
 * Holds one process-wide set of local sign-in providers, built by Use and handed out by the
 * accessors. Every accessor goes through Current, so Use must run before any of them.
 */
#include "platform/social/SocialPlatform.h"

#include <stdexcept>

namespace platform::social {

void SocialPlatform::Use(const std::filesystem::path& folder, UnixClock clock) {
    // The same folder keeps the installed set, and the clock passed this time is then ignored.
    if (current && current->folder == folder) {
        return;
    }
    auto made = std::make_unique<Installed>();
    made->folder = folder;
    made->picker = std::make_shared<LocalAccountPicker>();
    made->facebookProvider = std::make_shared<LocalFacebookProvider>(folder, clock);
    made->appleProvider = std::make_shared<LocalAppleProvider>(folder, clock);
    made->facebook = std::make_unique<LocalFacebookSdk>(made->facebookProvider, made->picker);
    // Swapping in only a finished set means a constructor that throws leaves the previous one
    // installed. References taken from Picker or Facebook end with the old set, while shared
    // pointers keep their object alive.
    current = std::move(made);
}

void SocialPlatform::Uninstall() { current.reset(); }

const SocialPlatform::Installed& SocialPlatform::Current() {
    if (!current) {
        throw std::logic_error("SocialPlatform: no providers installed");
    }
    return *current;
}

const std::filesystem::path& SocialPlatform::Folder() { return Current().folder; }
LocalAccountPicker& SocialPlatform::Picker() { return *Current().picker; }
LocalFacebookSdk& SocialPlatform::Facebook() { return *Current().facebook; }
std::shared_ptr<LocalAccountPicker> SocialPlatform::SharedPicker() { return Current().picker; }
std::shared_ptr<LocalAppleProvider> SocialPlatform::SharedAppleProvider() { return Current().appleProvider; }

} // namespace platform::social

/*
 * Derives the social key folder from the running app's data folder, creates it if needed and
 * points the platform's providers at it.
 */
#include "accounts/social/SocialSignInPlatform.h"

#include "platform/runtime/Runtime.h"
#include "platform/social/SocialPlatform.h"

#include <filesystem>
#include <stdexcept>

namespace accounts {

void SocialSignInPlatform::Ensure() {
    platform::runtime::Runtime* runtime = platform::runtime::Runtime::Current();
    if (!runtime) {
        throw std::logic_error("SocialSignInPlatform: no runtime");
    }
    std::filesystem::path folder = std::filesystem::path(runtime->App().DataFolder()) / BACKEND_FOLDER / SOCIAL_FOLDER;
    // Creates missing parents as well, and an existing folder is no error, so repeated calls are
    // fine.
    std::filesystem::create_directories(folder);
    platform::social::SocialPlatform::Use(folder);
}

} // namespace accounts

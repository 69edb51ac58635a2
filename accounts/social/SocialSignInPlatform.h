#pragma once

namespace accounts {

// Puts the device's sign-in stand-ins in place: their keys live beside the embedded backend's
// data (<data folder>/backend/social), where the backend's verifiers read them.
class SocialSignInPlatform {
public:
    static constexpr const char* BACKEND_FOLDER = "backend";
    static constexpr const char* SOCIAL_FOLDER = "social";

    // Installs the providers of the current data folder unless they are installed already.
    static void Ensure();
};

} // namespace accounts

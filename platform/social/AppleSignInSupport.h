#pragma once

#include <atomic>

namespace platform::social {

// Whether this device offers Sign in with Apple. Off by default, as on most devices that are not
// Apple's; the app or a test switches it on before the login scene starts.
class AppleSignInSupport {
public:
    static bool IsCurrentPlatformSupported() { return supported.load(); }
    static void SetSupported(bool value) { supported.store(value); }

private:
    static inline std::atomic<bool> supported{false};
};

} // namespace platform::social

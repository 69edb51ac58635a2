/*
 * Reads one remote configuration flag and passes the result to the platform's Apple sign-in
 * support, with off as the outcome of a failed read.
 */
#include "accounts/social/AppleSignInSwitch.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/connection/RemoteConfigService.h"
#include "platform/runtime/Log.h"
#include "platform/social/AppleSignInSupport.h"

#include <exception>
#include <string>

namespace accounts {

void AppleSignInSwitch::Apply() {
    bool enabled = false;
    try {
        foundation::FirebaseManager& manager = foundation::FirebaseManager::Instance();
        // Init runs only while the manager holds no app, so an earlier set-up is reused.
        if (!manager.app) {
            manager.Init();
        }
        enabled = foundation::RemoteConfigService().GetBool(KEY);
    } catch (const std::exception& e) {
        platform::runtime::Log::Error(std::string("Apple sign-in stays off: the remote configuration cannot be read: ") +
                                      e.what());
    }
    // Outside the try block, so support is set to false explicitly after an exception too.
    platform::social::AppleSignInSupport::SetSupported(enabled);
    if (enabled) {
        platform::runtime::Log::Info("Apple sign-in is switched on by the remote configuration");
    }
}

} // namespace accounts

/*
 * Sets up the shared backend connection and guards access to it: every client accessor goes
 * through App(), which throws until Init has stored the app pointer.
 */
#include "foundation/connection/FirebaseManager.h"

#include "platform/runtime/Log.h"

namespace foundation {

platform::backend::Task<platform::backend::DependencyStatus> FirebaseManager::Init() {
    app = &platform::backend::Backend::DefaultInstance();
    region = REGION;
    platform::runtime::Log::Info(std::string("App :") + PROJECT_ID);
    return app->CheckDependencies();
}

platform::backend::Backend& FirebaseManager::App() const {
    if (!app) {
        throw std::logic_error("FirebaseManager: the backend is used before Init");
    }
    return *app;
}

} // namespace foundation

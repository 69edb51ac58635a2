#pragma once

#include "foundation/providers/Singleton.h"
#include "platform/backend/Backend.h"
#include "platform/backend/DependencyStatus.h"
#include "platform/backend/Task.h"

#include <stdexcept>
#include <string>

namespace foundation {

// The backend connection for the whole run: the default backend app and the region of the
// callable functions. Init() is started by the boot component when it is created; every service
// takes its clients from here when it is constructed.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    static constexpr const char* REGION = "asia-east2";
    // The deployment's project, logged at start (the in-process backend has no options of its own).
    static constexpr const char* PROJECT_ID = "kind-companion";

    // Sets app and region at once, then returns the platform's dependency check, which nobody
    // waits for. std::logic_error when no default backend app is installed.
    platform::backend::Task<platform::backend::DependencyStatus> Init();

    // The clients services take; std::logic_error before Init.
    platform::backend::Backend& App() const;
    platform::backend::Auth& Auth() const { return App().Auth(); }
    platform::backend::Documents& Documents() const { return App().Documents(); }
    platform::backend::Functions& Functions() const { return App().Functions(region); }
    platform::backend::RemoteConfig& RemoteConfig() const { return App().RemoteConfig(); }

    platform::backend::Backend* app = nullptr;
    std::string region;
};

} // namespace foundation

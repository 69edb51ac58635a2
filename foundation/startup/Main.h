#pragma once

#include "foundation/connection/RemoteConfigService.h"
#include "foundation/theme/SceneObject.h"
#include "platform/runtime/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <vector>

namespace foundation {

// The boot scene's one component. Created: connects the backend. First run: starts the
// remote-configuration fetch, builds the error rules, applies the version gate and then the
// maintenance gate on the values active now, and loads the start-up scene when both pass.
// A gate that stops start-up shows its dialog and ends the first run with a logged error.
class Main : public platform::runtime::Component {
public:
    static constexpr const char* DEFAULT_START_UP_SCENE = "LoginScene";

    static constexpr const char* APP_VERSION_KEY = "app_version";
    static constexpr const char* STORE_URL_KEY = "store_url";
    static constexpr const char* IS_SERVER_MAINTENANCE_KEY = "is_server_maintenance";
    static constexpr const char* SERVER_MAINTENANCE_TEXT_KEY = "server_maintenance_text";

    // Setting of the boot scene: the scene start-up loads.
    SceneObject startUpScene{DEFAULT_START_UP_SCENE};
    // The gate checks of this start.
    std::vector<platform::rx::Observable<platform::rx::Unit>> remoteConfigCheckList;

protected:
    void Awake() override;
    void Start() override;

private:
    // Each gate checks when it is called: a failing gate shows its dialog and throws, so nothing
    // after it runs; a passing one gives a stream of one value.
    platform::rx::Observable<platform::rx::Unit> GetAppVersion();
    platform::rx::Observable<platform::rx::Unit> CheckIsServerMaintenance();
    void UpdateDialog();
    void ShowServerInMaintenanceDialog();
    // The platform's asynchronous load of startUpScene, without the loading screen.
    platform::rx::Observable<platform::rx::Unit> LoadBootSceneAsnyc();

    RemoteConfigService remoteConfig;
};

} // namespace foundation

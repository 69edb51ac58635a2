#include "app/AppScenes.h"

#include "accounts/signin/LoginSceneBuilder.h"
#include "app/AppStartup.h"
#include "home/scene/HomeSceneBuilder.h"
#include "platform/runtime/Runtime.h"

namespace app {

void RegisterAppScenes(platform::runtime::Runtime& runtime) {
    // The backend, the preferences and the foundation's boot scene (whose Main starts the app and
    // loads "LoginScene"); then the subsystems' scenes, the login scene replacing the stand-in.
    AppStartup::Prepare(runtime);
    accounts::LoginSceneBuilder::Register(runtime);
    home::HomeSceneBuilder::Register(runtime);
}

} // namespace app

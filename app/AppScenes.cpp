#include "app/AppScenes.h"

#include "app/BootScene.h"
#include "platform/runtime/Runtime.h"

namespace app {

void RegisterAppScenes(platform::runtime::Runtime& runtime) {
    runtime.Scenes().RegisterScene(START_SCENE, BuildBootScene);
}

} // namespace app

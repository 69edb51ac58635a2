#include "app/AppScenes.h"
#include "platform/driver/Launcher.h"

int main(int argc, char** argv) {
    return platform::driver::Launcher::Main(argc, argv,
                                            {app::APP_TITLE, app::START_SCENE, app::RegisterAppScenes});
}

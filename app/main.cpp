#include "app/AppScenes.h"
#include "app/AppSound.h"
#include "platform/driver/Launcher.h"

#include <sys/stat.h>

int main(int argc, char** argv) {
    // Everything the app writes (its data folder above all) is the user's alone: files 0600,
    // folders 0700, whichever layer makes them.
    ::umask(077);
    return platform::driver::Launcher::Main(argc, argv,
                                            {app::APP_TITLE, app::START_SCENE, app::RegisterAppScenes,
                                             app::AppSound::Start, app::AppSound::Stop});
}

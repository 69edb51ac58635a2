#pragma once

namespace platform::runtime {
class Runtime;
}

namespace app {

// What the app sets up before its first scene: the embedded backend and the device preferences
// in the runtime's data folder, then the foundation's scenes (the boot scene with Main, which
// starts the app, and the start-up scene). Call it once, after the data folder is set. A backend
// store that is damaged, or emptied after it held data, is left as found, and the boot scene
// then only says so (DamagedStoreStart).
class AppStartup {
public:
    static void Prepare(platform::runtime::Runtime& runtime);
};

} // namespace app

#pragma once

#include "platform/rx/Observable.h"

#include <string>

namespace foundation {

// The platform's asynchronous scene load as a stream of progress values (0 to 1). No state.
class SceneLoaderWithSplashPod {
public:
    // Starts the single-scene load when subscribed; emits the progress once a frame while the
    // load runs, once more when it is done, then completes. Disposing stops the frame routine
    // without completing (the load itself goes on).
    platform::rx::Observable<float> LoadScene(const std::string& sceneName);
};

} // namespace foundation

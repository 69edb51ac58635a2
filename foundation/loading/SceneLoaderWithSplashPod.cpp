/*
 * Turns a scene load into a stream by polling: each subscription starts its own load, and a frame
 * callback reports its progress. The polling step and the disposer share one small record, so
 * whichever ends the routine first stops the other from acting.
 */
#include "foundation/loading/SceneLoaderWithSplashPod.h"

#include "platform/runtime/Runtime.h"

#include <memory>
#include <stdexcept>

namespace foundation {

namespace rx = platform::rx;
using platform::runtime::Runtime;

rx::Observable<float> SceneLoaderWithSplashPod::LoadScene(const std::string& sceneName) {
    return rx::Observable<float>([sceneName](const rx::Observer<float>& observer) {
        Runtime* runtime = Runtime::Current();
        if (!runtime) {
            observer.OnError(std::make_exception_ptr(std::logic_error("LoadScene: no runtime to load " + sceneName)));
            return rx::Disposable();
        }
        std::shared_ptr<platform::runtime::SceneLoadOperation> load = runtime->Scenes().LoadSceneAsync(sceneName);
        struct Routine {
            uint64_t callbackId = 0;
            bool finished = false;
        };
        auto routine = std::make_shared<Routine>();
        // One step now and one a frame after, until the load reports done.
        auto step = [observer, load, routine, runtime] {
            // Once the load is done or the subscriber has disposed, a further call emits nothing.
            if (routine->finished) {
                return;
            }
            observer.OnNext(load->Progress());
            if (load->IsDone()) {
                routine->finished = true;
                runtime->RemoveFrameCallback(routine->callbackId);
                observer.OnCompleted();
            }
        };
        // The first value goes out during the subscription. If the load is already done by then,
        // no frame callback is registered.
        step();
        if (!routine->finished) {
            routine->callbackId = runtime->AddFrameCallback(step);
        }
        return rx::Disposable([routine, runtime] {
            // Disposal can come after the runtime has gone, so the captured pointer is used only
            // while it is still the current one.
            if (!routine->finished && Runtime::Current() == runtime) {
                routine->finished = true;
                runtime->RemoveFrameCallback(routine->callbackId);
            }
        });
    });
}

} // namespace foundation

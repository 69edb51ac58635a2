#pragma once

#include "platform/rx/Disposable.h"

#include <memory>

namespace platform::rx {

// Holds one replaceable disposable: setting a new one disposes the previous one. Suits a wait
// that is restarted (starting it again cancels the running one). Copies share the same slot.
class SerialDisposable {
public:
    SerialDisposable();

    // After Dispose, a disposable set here is disposed at once.
    void Set(Disposable disposable) const;
    Disposable Get() const;
    void Dispose() const;
    bool IsDisposed() const;

    Disposable AsDisposable() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace platform::rx

#pragma once

#include "platform/rx/Disposable.h"

#include <string_view>
#include <vector>

namespace platform::runtime {

// The subscriptions an object or component owns; disposed together, once, when it is destroyed.
class DisposableList {
public:
    // After DisposeAll a late addition is disposed at once rather than kept forever. Handles
    // that are already disposed (one-shot streams that completed) are dropped as the list grows.
    void Add(rx::Disposable disposable);
    // Each dispose runs guarded; `owner` names the kind of owner in a logged failure.
    void DisposeAll(std::string_view owner);
    bool IsDisposed() const { return disposed; }

private:
    std::vector<rx::Disposable> items;
    size_t pruneAt = 16;
    bool disposed = false;
};

} // namespace platform::runtime

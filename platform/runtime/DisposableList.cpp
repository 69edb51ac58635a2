/*
 * Keeps subscriptions until their owner ends, pruning finished ones as it grows.
 */
#include "platform/runtime/DisposableList.h"

#include "platform/runtime/Guard.h"

#include <algorithm>
#include <string>

namespace platform::runtime {

void DisposableList::Add(rx::Disposable disposable) {
    if (disposed) {
        disposable.Dispose();
        return;
    }
    if (items.size() >= pruneAt) {
        std::erase_if(items, [](const rx::Disposable& d) { return d.IsDisposed(); });
        // Doubling the survivors keeps scans rare: 10 left of 16 sets the next scan at 20 items.
        pruneAt = std::max<size_t>(16, items.size() * 2);
    }
    items.push_back(std::move(disposable));
}

void DisposableList::DisposeAll(std::string_view owner) {
    // Set first, so anything added during disposal is disposed at once instead of joining the list
    // being emptied.
    disposed = true;
    auto owned = std::move(items);
    items.clear();
    for (auto& disposable : owned) {
        Guard::Run(std::string("disposing a subscription of a ") + std::string(owner),
                   [&] { disposable.Dispose(); });
    }
}

} // namespace platform::runtime

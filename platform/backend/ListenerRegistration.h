#pragma once

#include <memory>

namespace platform::backend {

class ListenerState;

// The handle of a live document listener. Remove() stops it: no callback starts after Remove
// returns (also when called from inside the callback). Dropping the handle does not stop it.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::shared_ptr<ListenerState> state) : state(std::move(state)) {}

    void Remove();
    bool IsValid() const { return state != nullptr; }

private:
    std::shared_ptr<ListenerState> state;
};

} // namespace platform::backend

#pragma once

namespace platform::backend {

// The result of a task that has no value.
struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace platform::backend

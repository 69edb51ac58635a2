#pragma once

#include <stdexcept>
#include <string>

namespace platform::backend {

// Thrown by a connection (or a continuation) to end a task as cancelled rather than failed;
// a cancelled task's Result() throws it again.
class TaskCancelledError : public std::runtime_error {
public:
    explicit TaskCancelledError(const std::string& message = "Cancel") : std::runtime_error(message) {}
};

} // namespace platform::backend

#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace backend::functions {

// Test hooks: a delay and/or a failure for a target, which is a function name ("v1_submitPoint")
// or a collection id ("rewards", "userHistoryPoints"). Empty unless a test sets something.
// Thread-safe.
class FaultInjection {
public:
    struct Fault {
        std::chrono::milliseconds latency{0};
        int code = 0;   // gRPC status to fail with; 0 = no failure
        std::string message;
    };

    void Set(const std::string& target, Fault fault);
    void Clear(const std::string& target);
    void ClearAll();
    // Sleeps for the target's latency and returns its failure, if any.
    std::optional<Fault> Apply(const std::string& target) const;
    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::map<std::string, Fault> faults;
};

} // namespace backend::functions

/*
 * Keeps a fault per target name, which Apply turns into a delay, an error for the caller to throw,
 * or both. One mutex guards the map.
 */
#include "backend/functions/FaultInjection.h"

#include <thread>

namespace backend::functions {

void FaultInjection::Set(const std::string& target, Fault fault) {
    std::lock_guard lock(mutex);
    faults[target] = std::move(fault);
}

void FaultInjection::Clear(const std::string& target) {
    std::lock_guard lock(mutex);
    faults.erase(target);
}

void FaultInjection::ClearAll() {
    std::lock_guard lock(mutex);
    faults.clear();
}

bool FaultInjection::Empty() const {
    std::lock_guard lock(mutex);
    return faults.empty();
}

std::optional<FaultInjection::Fault> FaultInjection::Apply(const std::string& target) const {
    Fault fault;
    {
        std::lock_guard lock(mutex);
        auto it = faults.find(target);
        if (it == faults.end()) return std::nullopt;
        // Copied so that the lock is released before the sleep; a slow target does not hold up
        // others.
        fault = it->second;
    }
    if (fault.latency.count() > 0) std::this_thread::sleep_for(fault.latency);
    // Code 0 is a fault that only delays.
    if (fault.code == 0) return std::nullopt;
    return fault;
}

} // namespace backend::functions

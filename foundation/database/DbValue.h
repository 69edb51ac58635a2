#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace foundation {

// A value bound to or read from a local-database statement. A date-time is bound in the
// database's storage form (local wall time as fixed-width text, so text order is time order).
using DbDateTime = std::chrono::system_clock::time_point;
using DbValue = std::variant<std::monostate, std::int64_t, double, std::string, DbDateTime>;

} // namespace foundation

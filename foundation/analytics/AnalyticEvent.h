#pragma once

#include "foundation/analytics/AnalyticParameter.h"

#include <string>
#include <vector>

namespace foundation {

// A usage event as the analytics service received it.
struct AnalyticEvent {
    std::string name;
    std::vector<AnalyticParameter> parameters;

    bool operator==(const AnalyticEvent&) const = default;
};

} // namespace foundation

#pragma once

#include <string>

namespace foundation {

// One parameter of an analytics event: a name and a text value.
struct AnalyticParameter {
    std::string name;
    std::string value;

    bool operator==(const AnalyticParameter&) const = default;
};

} // namespace foundation

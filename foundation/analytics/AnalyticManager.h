#pragma once

#include "foundation/analytics/AnalyticParameter.h"
#include "foundation/providers/Singleton.h"

#include <string>
#include <vector>

namespace foundation {

// Records usage events. Each overload hands its arguments unchanged to the analytics service;
// nothing is added, validated or buffered here, and nothing is reported back.
class AnalyticManager : public Singleton<AnalyticManager> {
public:
    using Parameter = AnalyticParameter;

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameterList);
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    void LogEvent(const std::string& name);
};

} // namespace foundation

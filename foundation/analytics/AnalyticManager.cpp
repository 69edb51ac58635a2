/*
 * Wraps the arguments of each LogEvent form in one AnalyticEvent and passes it on within the same
 * call.
 */
#include "foundation/analytics/AnalyticManager.h"

#include "foundation/analytics/AnalyticsService.h"

namespace foundation {

void AnalyticManager::LogEvent(const std::string& name, const std::vector<Parameter>& parameterList) {
    AnalyticsService::Instance().LogEvent({name, parameterList});
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    // The middle braces build the parameter list, the innermost its single entry.
    AnalyticsService::Instance().LogEvent({name, {{parameterName, value}}});
}

void AnalyticManager::LogEvent(const std::string& name) {
    AnalyticsService::Instance().LogEvent({name, {}});
}

} // namespace foundation

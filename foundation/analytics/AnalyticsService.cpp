/*
 * Turns an event into one log line, then appends it to a history whose readers and writers share a
 * mutex.
 */
#include "foundation/analytics/AnalyticsService.h"

#include "platform/runtime/Log.h"

namespace foundation {

void AnalyticsService::LogEvent(const AnalyticEvent& event) {
    std::string line = "Analytics: " + event.name;
    for (const AnalyticParameter& parameter : event.parameters) {
        line += " " + parameter.name + "=\"" + parameter.value + "\"";
    }
    platform::runtime::Log::Info(line);
    // Locked only after logging, so slow log output doesn't block readers; concurrent events may
    // be stored in another order than logged.
    std::lock_guard guard(mutex);
    recent.push_back(event);
    while (recent.size() > RECENT_LIMIT) {
        recent.pop_front();
    }
}

std::vector<AnalyticEvent> AnalyticsService::RecentEvents() const {
    std::lock_guard guard(mutex);
    return {recent.begin(), recent.end()};
}

void AnalyticsService::ClearRecentEvents() {
    std::lock_guard guard(mutex);
    recent.clear();
}

} // namespace foundation

#pragma once

#include "foundation/analytics/AnalyticEvent.h"
#include "foundation/providers/Singleton.h"

#include <deque>
#include <mutex>
#include <vector>

namespace foundation {

// The analytics service's stand-in: no network; each event is written to the platform log and
// the last RECENT_LIMIT are kept in memory (tests read them). Any thread.
class AnalyticsService : public Singleton<AnalyticsService> {
public:
    static constexpr size_t RECENT_LIMIT = 200;

    void LogEvent(const AnalyticEvent& event);

    // Oldest first.
    std::vector<AnalyticEvent> RecentEvents() const;
    void ClearRecentEvents();

private:
    mutable std::mutex mutex;
    std::deque<AnalyticEvent> recent;
};

} // namespace foundation

/*
 * Logs events through AnalyticManager and reads them back from AnalyticsService, which keeps a
 * bounded list of recent ones. Both are reached through Instance(), so the list outlives a test,
 * and each test clears it before logging.
 */
#include "FoundationFixture.h"

#include "foundation/analytics/AnalyticManager.h"
#include "foundation/analytics/AnalyticsService.h"

using foundation::AnalyticEvent;
using foundation::AnalyticManager;
using foundation::AnalyticsService;

TEST(AnalyticManagerTest, EachOverloadHandsTheEventOnUnchangedAndItIsLogged) {
    AnalyticsService::Instance().ClearRecentEvents();
    LogCapture log;
    AnalyticManager::Instance().LogEvent("diary_mood", {{"emotion", "Happy"}, {"reason", "เพื่อน"}});
    AnalyticManager::Instance().LogEvent("news", "link_out", "https://example.org");
    AnalyticManager::Instance().LogEvent("click_reward");
    // The three-string call becomes an event with one parameter, and the name-only call one with
    // no parameters.
    std::vector<AnalyticEvent> expected = {
        {"diary_mood", {{"emotion", "Happy"}, {"reason", "เพื่อน"}}},
        {"news", {{"link_out", "https://example.org"}}},
        {"click_reward", {}},
    };
    EXPECT_EQ(AnalyticsService::Instance().RecentEvents(), expected);
    EXPECT_EQ(log.Count("Analytics: diary_mood emotion=\"Happy\" reason=\"เพื่อน\""), 1u);
}

TEST(AnalyticManagerTest, OnlyTheLastEventsAreKept) {
    AnalyticsService::Instance().ClearRecentEvents();
    // Five events over the limit push values 0 to 4 off the front, so the list starts at "5" and
    // ends at RECENT_LIMIT + 4.
    for (size_t i = 0; i < AnalyticsService::RECENT_LIMIT + 5; ++i) {
        AnalyticManager::Instance().LogEvent("quiz", "type", std::to_string(i));
    }
    auto events = AnalyticsService::Instance().RecentEvents();
    ASSERT_EQ(events.size(), AnalyticsService::RECENT_LIMIT);
    EXPECT_EQ(events.front().parameters.front().value, "5");
    EXPECT_EQ(events.back().parameters.front().value, std::to_string(AnalyticsService::RECENT_LIMIT + 4));
}

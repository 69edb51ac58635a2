/*
 * Checks how RecievedPointPod::Decide chooses between sending an award, holding it at the cap and
 * reporting a missing rule. The current time is passed in as an argument, so no clock has to be
 * set. The table test pairs a counter with a rule of the same kind and varies the period, the cap,
 * the used count and the two times; the second test covers an absent counter or rule.
 */
#include "foundation/dates/DateTimeExtension.h"
#include "points/popup/RecievedPointPod.h"

#include <gtest/gtest.h>

using foundation::DateTime;
using foundation::DateTimeExtension;
using namespace points;

namespace {

// The time parts default to midnight, so At(2024, 3, 10) is the first instant of that date, which
// the boundary rows rely on.
DateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    return DateTimeExtension::MakeDateTime(year, month, day, hour, minute, second);
}

BalanceData Rule(BalancePointType period, int count) {
    BalanceData rule;
    rule.rewardType = RewardPointType::DiaryMood;
    rule.balancePointType = period;
    rule.count = count;
    return rule;
}

UserRewardPointBean Counter(DateTime last, int count) {
    UserRewardPointBean counter;
    counter.rewardPointType = RewardPointType::DiaryMood;
    counter.lastTimestamp = last;
    counter.count = count;
    return counter;
}

} // namespace

TEST(AwardDecisionTest, PeriodAndCapForEveryPeriod) {
    constexpr auto Send = AwardDecision::Send;
    constexpr auto Capped = AwardDecision::Capped;
    // ruleCount is the cap, and counterCount is how many awards were already counted when last was
    // stamped.
    struct Case {
        const char* name;
        BalancePointType period;
        int ruleCount;
        DateTime last;
        int counterCount;
        DateTime now;
        AwardDecision expected;
    };
    // A count at the cap blocks only within its own period. In "daily at cap" 2 of 2 are used on 6
    // March, so twelve hours later is still Capped; in "daily yesterday 23:59" one minute passes,
    // but the date changes and the answer is Send. For the weekly rows, 10 March, 29 September and
    // 29 December 2024 are Sundays, so 1 January 2025 shares a week with 29 December, while 5
    // January opens the next.
    const Case cases[] = {
        // Daily: the calendar date decides.
        {"daily under cap", BalancePointType::Daily, 2, At(2024, 3, 6, 8), 1, At(2024, 3, 6, 20), Send},
        {"daily at cap", BalancePointType::Daily, 2, At(2024, 3, 6, 8), 2, At(2024, 3, 6, 20), Capped},
        {"daily yesterday 23:59", BalancePointType::Daily, 1, At(2024, 3, 5, 23, 59), 1, At(2024, 3, 6, 0, 0), Send},
        {"daily across year", BalancePointType::Daily, 1, At(2024, 12, 31, 23, 59, 59), 1, At(2025, 1, 1), Send},
        // Weekly: weeks start on Sunday at midnight.
        {"weekly Saturday to Sunday", BalancePointType::Weekly, 1, At(2024, 3, 9, 23), 1, At(2024, 3, 10, 0, 0, 1), Send},
        {"weekly same Saturday", BalancePointType::Weekly, 1, At(2024, 3, 9, 23), 1, At(2024, 3, 9, 23, 30), Capped},
        {"weekly Sunday 00:00 is this week", BalancePointType::Weekly, 1, At(2024, 3, 10), 1, At(2024, 3, 16, 23, 59), Capped},
        {"weekly across month", BalancePointType::Weekly, 1, At(2024, 9, 29, 9), 1, At(2024, 10, 2), Capped},
        {"weekly across year", BalancePointType::Weekly, 1, At(2024, 12, 29, 9), 1, At(2025, 1, 1), Capped},
        {"weekly next Sunday", BalancePointType::Weekly, 1, At(2024, 12, 31), 1, At(2025, 1, 5), Send},
        // Monthly: the 1st at midnight.
        {"monthly last day of previous month", BalancePointType::Monthly, 1, At(2024, 2, 29, 23, 59), 1, At(2024, 3, 1), Send},
        {"monthly the 1st at 00:00 is this month", BalancePointType::Monthly, 1, At(2024, 3, 1), 1, At(2024, 3, 31, 23, 59, 59), Capped},
        {"monthly across year", BalancePointType::Monthly, 1, At(2024, 12, 20), 1, At(2025, 1, 1), Send},
        {"monthly under cap", BalancePointType::Monthly, 3, At(2024, 3, 2), 2, At(2024, 3, 30), Send},
        // Once: never a new period.
        {"once at cap", BalancePointType::Once, 1, At(2020, 1, 1), 1, At(2025, 6, 1), Capped},
        {"once under cap", BalancePointType::Once, 2, At(2020, 1, 1), 1, At(2025, 6, 1), Send},
        // EveryTime: always sent, even past the cap.
        {"every time past cap", BalancePointType::EveryTime, 1, At(2024, 3, 6), 9, At(2024, 3, 6), Send},
        // A value outside the five periods behaves as Once.
        {"unknown period", static_cast<BalancePointType>(42), 1, At(2020, 1, 1), 1, At(2025, 1, 1), Capped},
    };
    for (const Case& c : cases) {
        // A failed expectation does not end the loop, so the remaining rows still run, and the
        // name tells which one failed.
        EXPECT_EQ(RecievedPointPod::Decide(Counter(c.last, c.counterCount), Rule(c.period, c.ruleCount), c.now), c.expected)
            << c.name;
    }
}

TEST(AwardDecisionTest, NoCounterSendsWhateverTheRuleAndACounterWithoutRuleIsAnError) {
    DateTime now = At(2024, 3, 6);
    // Even a cap of 0 sends here: the cap counts only once a counter exists.
    EXPECT_EQ(RecievedPointPod::Decide(std::nullopt, Rule(BalancePointType::Once, 0), now), AwardDecision::Send);
    EXPECT_EQ(RecievedPointPod::Decide(std::nullopt, std::nullopt, now), AwardDecision::Send);
    // With a counter but no rule there is no period or cap to compare, and this is reported as a
    // decision of its own, not thrown.
    EXPECT_EQ(RecievedPointPod::Decide(Counter(now, 1), std::nullopt, now), AwardDecision::MissingRule);
}

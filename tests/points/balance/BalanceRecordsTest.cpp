/*
 * Checks how backend records become balance rules, user reward counters and personalize times. The
 * helpers build a valid record, and the tests then remove or spoil one part at a time, expecting
 * the constructor to throw instead of filling in a default. The exception is a counter's count,
 * which may be absent. Stamps are converted to local time through the device clock's offset, which
 * is shared state that a test has to put back.
 */
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "points/award/PersonalizeTimeBean.h"
#include "points/balance/BalanceData.h"
#include "points/balance/BalanceService.h"
#include "points/balance/UserRewardPointBean.h"

#include <gtest/gtest.h>

using foundation::DateTimeExtension;
using foundation::DeviceClock;
using platform::backend::DocumentSnapshot;
using platform::backend::Timestamp;
using platform::backend::Value;
using platform::backend::ValueMap;
using namespace points;

namespace {

// The count is a Value, not an int, so that a test can also pass a number that is not whole.
Value Rule(const char* type, Value count = 1) {
    return ValueMap{{"title", "t"}, {"point", 5}, {"count", count}, {"type", type}};
}

DocumentSnapshot Counter(ValueMap fields) {
    return DocumentSnapshot("users/u/userRewardPoints/x", std::move(fields), Timestamp(), Timestamp());
}

} // namespace

TEST(BalanceRecordsTest, TheKeyGivesTheKindAndTypeThePeriod) {
    BalanceData rule("diaryMood", Rule("daily", 2));
    EXPECT_EQ(rule.rewardType, RewardPointType::DiaryMood);
    EXPECT_EQ(rule.balancePointType, BalancePointType::Daily);
    EXPECT_EQ(rule.count, 2);
    EXPECT_EQ(rule.point, 5);
    EXPECT_EQ(rule.title, "t");
    // A key that is itself a period name still names a kind only by itself.
    EXPECT_EQ(BalanceData("weeklyMood", Rule("monthly")).balancePointType, BalancePointType::Monthly);
}

TEST(BalanceRecordsTest, AMalformedRuleFailsTheWholeRead) {
    ValueMap lacksCount{{"title", "t"}, {"point", 5}, {"type", "daily"}};
    // Each row spoils one thing and leaves the rest valid, so the throw can be put down to that
    // fault. The 1.5 must be refused, not cut down to 1.
    const std::pair<const char*, Value> bad[] = {
        {"diarymood", Rule("daily")},        // key names no kind
        {"diaryMood", Value("daily")},       // not a map
        {"diaryMood", Value(lacksCount)},    // a field missing
        {"diaryMood", Rule("Dailyy")},       // unknown period
        {"diaryMood", Rule("daily", 1.5)},   // not a whole number
    };
    for (const auto& [key, value] : bad) {
        EXPECT_ANY_THROW(BalanceData(key, value)) << key;
    }
    // One good rule beside one bad one: the good rule is not returned alone, the whole list fails.
    DocumentSnapshot document("balances/point", {{"diaryMood", Rule("daily")}, {"idle", Value(3)}}, Timestamp(), Timestamp());
    EXPECT_ANY_THROW(BalanceService::MapBalanceList(document));
}

TEST(BalanceRecordsTest, CounterReadsCountOneWhenAbsentAndConvertsTheStampToLocalTime) {
    // Has to be set before the counter is constructed, because the constructor does the
    // conversion: 17:30 plus 7 hours is 24:30, which is 00:30 on 10 March.
    DeviceClock::SetUtcOffset(DeviceClock::FixedOffset(std::chrono::hours(7)));
    // 2024-03-09 17:30 UTC is Sunday 00:30 in Bangkok: the week it belongs to depends on the zone.
    auto utc = DeviceClock::UtcTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 9)) + std::chrono::hours(17) +
               std::chrono::minutes(30);
    UserRewardPointBean counter(Counter({{"lastTimestamp", Value(Timestamp::FromTimePoint(utc))},
                                         {"title", "t"},
                                         {"reference", ""},
                                         {"rewardPointType", "diaryMood"}}));
    // The offset is global, so it is reset before the checks; the counter already holds its
    // converted time and is not affected.
    DeviceClock::SetUtcOffset({});
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.rewardPointType, RewardPointType::DiaryMood);
    EXPECT_EQ(counter.lastTimestamp, DateTimeExtension::MakeDateTime(2024, 3, 10, 0, 30));
}

TEST(BalanceRecordsTest, ACounterWithoutARequiredFieldFailsTheRead) {
    ValueMap whole{{"lastTimestamp", Value(Timestamp::FromMicros(0))},
                   {"title", "t"},
                   {"reference", ""},
                   {"count", 2},
                   {"rewardPointType", "idle"}};
    EXPECT_EQ(UserRewardPointBean(Counter(whole)).count, 2);
    // The count is left out of this list because its absence is allowed and reads as 1.
    for (const char* field : {"lastTimestamp", "title", "reference", "rewardPointType"}) {
        // A fresh copy on each turn, so exactly one field is missing at a time.
        ValueMap lacking = whole;
        lacking.erase(field);
        EXPECT_ANY_THROW(UserRewardPointBean(Counter(lacking))) << field;
    }
    ValueMap lowerCaseKind = whole;
    // Differs from the valid "botQuizChat" only in case, which is enough to fail the read.
    lowerCaseKind["rewardPointType"] = "botquizchat";
    EXPECT_ANY_THROW(UserRewardPointBean(Counter(lowerCaseKind)));
}

TEST(BalanceRecordsTest, PersonalizeTimeNeedsAllSixFields) {
    // The six values all differ, even 60 and 61, so two fields read from each other's keys would
    // show up below.
    ValueMap fields{{"personalizeOpenAdviceTime", 180},    {"personalizeOpenQuizChatTime", 720},
                    {"personalizeOpenQuizFormTime", 1440}, {"personalizeOpenRewardTime", 360},
                    {"personalizeResumeQuizFormTime", 60}, {"personalizeResumeQuizTestTime", 61}};
    PersonalizeTimeBean bean(fields);
    EXPECT_EQ(bean.personalizeOpenAdviceTime, 180);
    EXPECT_EQ(bean.personalizeOpenQuizChatTime, 720);
    EXPECT_EQ(bean.personalizeOpenQuizFormTime, 1440);
    EXPECT_EQ(bean.personalizeOpenRewardTime, 360);
    EXPECT_EQ(bean.personalizeResumeQuizFormTime, 60);
    EXPECT_EQ(bean.personalizeResumeQuizTestTime, 61);
    // Looping over the map itself gives each field its turn at being absent; the erase works on
    // the copy, so the iteration stays valid.
    for (const auto& [name, value] : fields) {
        ValueMap lacking = fields;
        lacking.erase(name);
        EXPECT_ANY_THROW(PersonalizeTimeBean{lacking}) << name;
    }
}

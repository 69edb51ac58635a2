/*
 * Awards points through the pod against the embedded backend and checks that the pod's local cap
 * check and the backend's own rules come to the same answer. An award reads the cached rules and
 * the user's counters first. A used-up cap ends it with 0 and no request, and otherwise
 * SubmitPointFunction credits the points and writes the counter and history. The tests set the
 * clock, plant documents in the store or inject faults before they award, and then tell the
 * outcomes apart by value and error code. A test that changes the rules document has to do so
 * before the first successful award, because the rules are kept after that.
 */
#include "PointsFixture.h"

#include "backend/functions/SubmitPointFunction.h"
#include "foundation/errors/ErrorObject.h"
#include "foundation/providers/PodProvider.h"
#include "points/balance/BalancePod.h"
#include "points/balance/UserRewardPointPod.h"
#include "points/popup/RecievedPointPod.h"

using foundation::DateTimeExtension;
using foundation::PodProvider;
using platform::backend::Value;
using platform::backend::ValueMap;
using namespace points;

namespace {

// Gives local time, as SetLocalNow expects. Anything written to the store has to be turned into
// UTC first.
foundation::DateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    return DateTimeExtension::MakeDateTime(year, month, day, hour, minute, second);
}

class RecievedPointTest : public PointsFixture {
protected:
    RecievedPointPod& Pod() { return PodProvider::Instance().Get<RecievedPointPod>(); }

    Outcome<int32_t> Award(RewardPointType type, const std::string& reference = "") {
        return Await(Pod().RecievedPoint(type, reference));
    }
    // An award the local check must stop: any request would now be refused with 3209.
    void ExpectCappedWithoutRequest(RewardPointType type, const std::string& what) {
        // Code 9 would come back as error 3209, so a plain 0 proves that the answer was found
        // locally. The fault is cleared before the checks, so that later awards in the same test
        // reach the backend again.
        embedded->Faults().Set(backend::functions::SubmitPointFunction::NAME, {std::chrono::milliseconds(0), 9, "refused"});
        auto outcome = Award(type);
        embedded->Faults().Clear(backend::functions::SubmitPointFunction::NAME);
        EXPECT_FALSE(outcome.error) << what << ": " << MessageOf(outcome.error);
        EXPECT_EQ(outcome.value, 0) << what;
    }
    // Reads the stored user document and not a pod, so it shows what the backend really credited.
    int64_t Balance(const std::string& uid) { return embedded->Store().Get("users/" + uid).Get("point").AsInt(); }
    // One diary entry at noon of every local day from first to last: the record the diary
    // kinds' awards stand for.
    void WriteDiaryDays(const std::string& uid, foundation::DateTime first, foundation::DateTime last) {
        // The ids start at d0 in each call, so a second call for the same user overwrites the
        // first one's entries. Both ends are included: 3 to 9 March writes d0 to d6.
        int day = 0;
        for (foundation::DateTime noon = first + std::chrono::hours(12); noon <= last + std::chrono::hours(12);
             noon += std::chrono::hours(24)) {
            const auto utc = noon - TEST_UTC_OFFSET;
            embedded->Store().Set("users/" + uid + "/diaryList/d" + std::to_string(day++),
                                  {{"createTime", Value(platform::backend::Timestamp::FromTimePoint(
                                                      std::chrono::system_clock::time_point(utc.time_since_epoch())))}});
        }
    }
};

} // namespace

TEST_F(RecievedPointTest, PeriodsAndCapsAgreeWithTheBackendAcrossDayWeekAndMonth) {
    // Seed rules: register once 50, idle daily 2, botQuizChat daily 2, weeklyMood weekly 20,
    // monthlyMood monthly 100; each with count 1. The diary kinds are credited only when every
    // day of their week or month has an entry, so those accounts keep a diary of every day.
    // Each row: a time and the expected credit.
    struct Step {
        foundation::DateTime now;
        int expected;
    };
    struct Row {
        const char* name;
        RewardPointType type;
        bool everyDayInDiary;
        std::vector<Step> steps;
    };
    // The steps of a row run in time order on one account, since each award depends on the counter
    // left by the one before. The daily row pays 2 at 10:00 on 9 March, nothing at 23:59:59, and 2
    // again at midnight. February ends on the 29th, as 2024 is a leap year.
    const Row rows[] = {
        {"once", RewardPointType::Register, false, {{At(2024, 1, 1, 9), 50}, {At(2025, 6, 1, 9), 0}}},
        {"daily", RewardPointType::Idle, false,
         {{At(2024, 3, 9, 10), 2}, {At(2024, 3, 9, 23, 59, 59), 0}, {At(2024, 3, 10), 2}, {At(2024, 12, 31, 23, 59), 2},
          {At(2025, 1, 1), 2}}},
        {"daily prompt", RewardPointType::BotQuizChat, false,
         {{At(2024, 3, 6, 9), 2}, {At(2024, 3, 6, 9, 1), 0}, {At(2024, 3, 7), 2}}},
        // Saturdays, when the week's seven days are in: the year's last week runs into January.
        {"weekly", RewardPointType::WeeklyMood, true,
         {{At(2024, 3, 9, 23), 20}, {At(2024, 3, 9, 23, 30), 0}, {At(2024, 3, 16), 20}, {At(2024, 3, 16, 23, 59), 0},
          {At(2025, 1, 4, 9), 20}}},
        {"monthly", RewardPointType::MonthlyMood, true,
         {{At(2024, 2, 29, 12), 100}, {At(2024, 2, 29, 23, 59), 0}, {At(2024, 3, 31), 100}, {At(2024, 3, 31, 23, 59, 59), 0},
          {At(2024, 12, 31, 23), 100}, {At(2025, 1, 31), 100}}},
    };
    int account = 0;
    for (const Row& row : rows) {
        // Each row gets its own account, so counters and balance start fresh and the total below
        // belongs to that row alone.
        std::string uid = SignUp("row" + std::to_string(account++) + "@example.com");
        if (row.everyDayInDiary) {
            // The range covers every week and month that the weekly and monthly steps ask about,
            // and is written once before the clock starts to move.
            WriteDiaryDays(uid, At(2024, 2, 1), At(2025, 1, 31));
        }
        int64_t total = 0;
        for (const Step& step : row.steps) {
            SetLocalNow(step.now);
            std::string what = std::string(row.name) + " at " + DateTimeExtension::ToStorageText(step.now);
            // A step that expects 0 gets the stricter check: no points were credited and no
            // request was sent either.
            if (step.expected == 0) {
                ExpectCappedWithoutRequest(row.type, what);
                continue;
            }
            auto outcome = Award(row.type);
            ASSERT_FALSE(outcome.error) << what << ": " << MessageOf(outcome.error);
            EXPECT_EQ(outcome.value, step.expected) << what;
            total += step.expected;
        }
        // Catches credits that the single outcomes would not show. The monthly row pays four
        // times, so its balance has to be exactly 400.
        EXPECT_EQ(Balance(uid), total) << row.name;
    }
}

TEST_F(RecievedPointTest, TheWeekTurnsAtSundayMidnightOnTheVirtualClock) {
    std::string uid = SignUp("clock@example.com");
    // Fills exactly one week, Sunday to Saturday, and leaves the next one empty.
    WriteDiaryDays(uid, At(2024, 3, 3), At(2024, 3, 9));
    SetLocalNow(At(2024, 3, 9, 23, 59, 58)); // Saturday
    EXPECT_EQ(Award(RewardPointType::WeeklyMood).value, 20);
    ExpectCappedWithoutRequest(RewardPointType::WeeklyMood, "Saturday 23:59:58");
    Advance(std::chrono::milliseconds(2500)); // Sunday 00:00:00.5
    // A new week: the award is asked for again, and the backend refuses it until the week is full.
    EXPECT_EQ(ErrorCodeOf(Award(RewardPointType::WeeklyMood).error), 3209);
}

TEST_F(RecievedPointTest, KindsCrossTheBackendLowerFirstBothWays) {
    std::string uid = SignUp("names@example.com");
    ASSERT_EQ(Award(RewardPointType::BotDiaryMood).value, 2);
    // The backend keyed the counter by the lower-first name it was sent, and the pod reads it back.
    auto raw = embedded->Store().List("users/" + uid + "/userRewardPoints");
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].Get("rewardPointType"), Value("botDiaryMood"));
    // The value is optional twice over: the outer one is set when the read succeeded, the inner
    // one when a counter matched.
    auto counter = Await(PodProvider::Instance().Get<UserRewardPointPod>().GetUserRewardPoint(RewardPointType::BotDiaryMood, ""));
    ASSERT_TRUE(counter.value && *counter.value);
    EXPECT_EQ((*counter.value)->rewardPointType, RewardPointType::BotDiaryMood);
    EXPECT_EQ((*counter.value)->count, 1);
    // The history record names the kind the same way.
    auto history = embedded->Store().List("users/" + uid + "/userHistoryPoints");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Get("rewardPointType"), Value("botDiaryMood"));
}

TEST_F(RecievedPointTest, CountersAreKeptPerReferenceAndMatchedExactly) {
    std::string uid = SignUp("refs@example.com");
    const std::string path = "users/" + uid + "/userRewardPoints/";
    auto stamp = Value(platform::backend::Timestamp::FromTimePoint(UtcNow()));
    // Three counters that differ in one respect each: "a" has an empty reference and no count, "b"
    // has both, and "c" has a reference of its own but belongs to another kind.
    embedded->Store().Set(path + "a", {{"lastTimestamp", stamp}, {"title", "t"}, {"reference", ""}, {"rewardPointType", "adviceEnd"}});
    embedded->Store().Set(path + "b", {{"lastTimestamp", stamp}, {"title", "t"}, {"reference", "adviceCategories/c1/advices/a1"},
                                       {"count", 3}, {"rewardPointType", "adviceEnd"}});
    embedded->Store().Set(path + "c", {{"lastTimestamp", stamp}, {"title", "t"}, {"reference", "adviceCategories/c1/advices/a2"},
                                       {"count", 5}, {"rewardPointType", "quizForm"}});
    auto& pod = PodProvider::Instance().Get<UserRewardPointPod>();
    auto empty = Await(pod.GetUserRewardPoint(RewardPointType::AdviceEnd, ""));
    auto article = Await(pod.GetUserRewardPoint(RewardPointType::AdviceEnd, "adviceCategories/c1/advices/a1"));
    auto otherCase = Await(pod.GetUserRewardPoint(RewardPointType::AdviceEnd, "AdviceCategories/c1/advices/a1"));
    auto otherKind = Await(pod.GetUserRewardPoint(RewardPointType::AdviceEnd, "adviceCategories/c1/advices/a2"));
    ASSERT_TRUE(empty.value && *empty.value && article.value && *article.value);
    EXPECT_EQ((*empty.value)->count, 1); // no "count": 1
    EXPECT_EQ((*article.value)->count, 3);
    // Both reads must have succeeded first, or the empty results below could just as well come
    // from a failure.
    ASSERT_TRUE(otherCase.value && otherKind.value);
    EXPECT_FALSE(*otherCase.value) << "references compare case-sensitively";
    EXPECT_FALSE(*otherKind.value) << "a counter of another kind never matches";
    // The list keeps all the counters that were read, not only those that matched a request.
    EXPECT_EQ(pod.userRewardPointList().size(), 3u);
}

TEST_F(RecievedPointTest, ABackendRefusalWithFailedPreconditionReaches3209) {
    SignUp("refused@example.com");
    // The fault answers in place of the function, with code 9 and a text. The pod turns the code
    // into 3209 and passes the text on unchanged.
    embedded->Faults().Set(backend::functions::SubmitPointFunction::NAME, {std::chrono::milliseconds(0), 9, "not now"});
    auto outcome = Award(RewardPointType::DiaryMood);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(ErrorCodeOf(outcome.error), 3209);
    EXPECT_EQ(MessageOf(outcome.error), "not now");
    EXPECT_FALSE(outcome.value);
}

TEST_F(RecievedPointTest, AKindWithoutRuleIsSentFirstThenRefusedLocallyOnceACounterExists) {
    std::string uid = SignUp("norule@example.com");
    // The rules are copied, changed and written back before the first award, as the pod would
    // otherwise go on using the rules it had read.
    ValueMap rules = embedded->Store().Get("balances/point").Fields();
    rules.erase("clickBot");
    embedded->Store().Set("balances/point", rules);
    // No counter: sent, and the backend (which has no rule either) refuses with 9.
    EXPECT_EQ(ErrorCodeOf(Award(RewardPointType::ClickBot).error), 3209);
    // The counter is planted by hand with the current time, because the refused award can't be
    // relied on to leave one.
    embedded->Store().Set("users/" + uid + "/userRewardPoints/clickBot",
                          {{"lastTimestamp", Value(platform::backend::Timestamp::FromTimePoint(UtcNow()))},
                           {"title", "t"}, {"reference", ""}, {"count", 1}, {"rewardPointType", "clickBot"}});
    auto outcome = Award(RewardPointType::ClickBot);
    ASSERT_TRUE(outcome.error);
    // 9999 instead of 3209 shows that this refusal came from the local check, which found a
    // counter but no rule to measure it against.
    EXPECT_EQ(ErrorCodeOf(outcome.error), 9999) << "a plain error";
}

TEST_F(RecievedPointTest, RulesAreReadOnceAndCountersAtEveryAward) {
    SignUp("cache@example.com");
    // This award does two jobs: it loads the rules into the pod and leaves the counter that caps
    // the next one.
    EXPECT_EQ(Award(RewardPointType::Idle).value, 2);
    // The rules document can no longer be read, but the cached rules serve the next award.
    embedded->Faults().Set("balances", {std::chrono::milliseconds(0), 14, "unavailable"});
    ExpectCappedWithoutRequest(RewardPointType::Idle, "cached rules");
    // Cleared so that the failure below can come only from the counters.
    embedded->Faults().Clear("balances");
    // The counters are read again every time: a failed read fails the award with 2000 + code.
    embedded->Faults().Set("userRewardPoints", {std::chrono::milliseconds(0), 14, "unavailable"});
    auto outcome = Award(RewardPointType::Idle);
    EXPECT_EQ(ErrorCodeOf(outcome.error), 2014);
    EXPECT_EQ(MessageOf(outcome.error), "unavailable");
}

TEST_F(RecievedPointTest, AMalformedRuleFailsEveryAwardUntilARereadSucceeds) {
    SignUp("malformed@example.com");
    ValueMap rules = embedded->Store().Get("balances/point").Fields();
    ValueMap broken = rules;
    // The extra key differs from a valid one only in case, and that is enough to make the document
    // unreadable as a whole. Awards of Idle fail too, although its own rule is intact.
    broken["diarymood"] = rules.at("diaryMood");
    embedded->Store().Set("balances/point", broken);
    auto& balancePod = PodProvider::Instance().Get<BalancePod>();
    // The rules are read beside the counters, so even a first award fails with the read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second attempt shows that the failed read isn't kept as an empty set of rules: it
        // fails in the same way instead of going on without them.
        auto failed = Award(RewardPointType::Idle);
        ASSERT_TRUE(failed.error) << "attempt " << attempt;
        EXPECT_EQ(ErrorCodeOf(failed.error), 9999);
        EXPECT_TRUE(balancePod.balanceDataList().empty()) << "nothing cached";
    }
    embedded->Store().Set("balances/point", rules);
    EXPECT_EQ(Award(RewardPointType::Idle).value, 2) << "each award reads the document again";
    EXPECT_EQ(balancePod.balanceDataList().size(), rules.size());
    ExpectCappedWithoutRequest(RewardPointType::Idle, "after the document was mended");
}

TEST_F(RecievedPointTest, NobodySignedInFailsWithCannotLogin) {
    SignUp("gone@example.com");
    // The account was signed in a moment before, so the failure comes from the sign-out alone.
    App().Auth().SignOut();
    auto outcome = Award(RewardPointType::Idle);
    EXPECT_EQ(ErrorCodeOf(outcome.error), 2000);
    EXPECT_EQ(MessageOf(outcome.error), "Cannot Login");
}

TEST_F(RecievedPointTest, TwoAwardsStartedTogetherCreditNoMoreThanTheCap) {
    std::string uid = SignUp("race@example.com");
    // The award needs an entry for the current day, so only that day is written.
    WriteDiaryDays(uid, At(2024, 3, 6), At(2024, 3, 6));
    // Slow calls, so both awards have passed the local check before either is credited.
    embedded->Faults().Set(backend::functions::SubmitPointFunction::NAME, {std::chrono::milliseconds(150), 0, ""});
    // RecordOutcome starts the award without waiting for it. With Await the first would finish
    // before the second began, and the local check would stop the second.
    auto first = RecordOutcome(Pod().RecievedPoint(RewardPointType::DiaryMood, ""));
    auto second = RecordOutcome(Pod().RecievedPoint(RewardPointType::DiaryMood, ""));
    PumpUntil([&] { return first->ended && second->ended; });
    ASSERT_FALSE(first->error || second->error);
    EXPECT_EQ(*first->value + *second->value, 5) << "diaryMood: 5 points, once a day";
    // Either award may win, so the test asks for one 5 and one 0 in any order. The loser ends with
    // 0 and no error.
    EXPECT_EQ(std::min(*first->value, *second->value), 0);
    EXPECT_EQ(Balance(uid), 5);
    // A single history record shows that the losing call left no trace of its own.
    EXPECT_EQ(embedded->Store().List("users/" + uid + "/userHistoryPoints").size(), 1u);
}

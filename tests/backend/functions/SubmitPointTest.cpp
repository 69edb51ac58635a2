/*
 * Checks when an activity earns points, how often, and what is written when it does. SetUp stores
 * the award rules in balances/point and the content that references may name; a test then writes
 * diary entries or quiz saves, sets the clock and submits a kind. A credit returns its points, a
 * request over the cap returns 0 as a success, and a refusal throws a status: 3 for a malformed
 * request, 9 for a state that does not allow the award, 16 for no caller. Since the clock is set
 * by hand, the day, week and month boundaries can be tested to the second.
 */
#include "FunctionsFixture.h"

#include "backend/functions/AwardEvidence.h"
#include "backend/functions/RewardPointKind.h"

#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

class SubmitPointTest : public FunctionsFixture {
protected:
    // Builds one rule as stored in balances/point: the points for a credit, how many credits a
    // period allows, and the period's name. With 1, 3 and "daily", three calls in a day earn 1
    // point each and the fourth earns 0.
    static Value Rule(const char* title, int point, int count, const char* period) {
        return Value(ValueMap{{"title", Value(title)}, {"point", Value(point)}, {"count", Value(count)}, {"type", Value(period)}});
    }
    void SetUp() override {
        FunctionsFixture::SetUp();
        store->Set("balances/point", {{"diaryMood", Rule("บันทึกอารมณ์", 5, 1, "daily")},
                                      {"clickBot", Rule("เล่นกับหุ่นยนต์", 1, 3, "daily")},
                                      {"idle", Rule("แวะมาทักทาย", 2, 1, "daily")},
                                      {"weeklyMood", Rule("ครบสัปดาห์", 20, 1, "weekly")},
                                      {"monthlyMood", Rule("ครบเดือน", 100, 1, "monthly")},
                                      {"register", Rule("สมาชิกใหม่", 50, 1, "once")},
                                      {"adviceEnd", Rule("อ่านจบ", 5, 1, "once")},
                                      {"quizForm", Rule("แบบประเมินจบ", 10, 1, "monthly")},
                                      {"quizTest", Rule("ทดสอบจบ", 10, 1, "weekly")},
                                      {"quizChat", Rule("สถานการณ์จบ", 10, 1, "weekly")}});
        // Each sort of content gets a usable document, and advices and quiz tests also get one
        // that is a draft or inactive, so a refusal can be traced to the state of the content and
        // not to its absence.
        store->Set("adviceCategories/c1", {{"status", Value("Published")}});
        store->Set("adviceCategories/c1/advices/a1", {{"status", Value("Published")}});
        store->Set("adviceCategories/c1/advices/draft", {{"status", Value("Draft")}});
        store->Set("quizTestCategory/t1", {{"isActive", Value(true)}});
        store->Set("quizTestCategory/off", {{"isActive", Value(false)}});
        store->Set("quizSituationCategory/s1", {{"isActive", Value(true)}});
        store->Set("quizFormCategory/f1", {{"isActive", Value(true)}});
        store->Set("quizFormCategory/f1/quizFormList/l1", {{"isActive", Value(true)}});
        store->Set("quizFormCategory/f1/quizFormList/l2", {{"isActive", Value(true)}});
    }
    // Returns the points credited, 0 when the cap is reached. Both carry the code "200", so
    // callers have to look at the number to know whether anything was earned. A refusal leaves as
    // an exception.
    std::int64_t Submit(const std::string& uid, const std::string& type, const std::string& reference = "") {
        auto result = Call(uid, "v1_submitPoint", {{"type", Value(type)}, {"reference", Value(reference)}}).AsMap();
        EXPECT_EQ(result.at("code"), Value("200"));
        return result.at("data").AsInt();
    }
    // The credit, or minus the status of the refusal.
    std::int64_t CreditOrRefusal(const std::string& uid, const std::string& type, const std::string& reference = "") {
        // Folds the outcomes into one number so that a table can hold them: 5 is a credit of five
        // points, 0 a capped call and -9 a refusal with status 9. The signs cannot clash, since
        // credits are not negative and the statuses are above zero.
        try {
            return Submit(uid, type, reference);
        } catch (const platform::backend::FunctionsError& error) {
            return -error.Code();
        }
    }
    // Gives a table case a user with no counters, entries or saves, so that earlier cases cannot
    // use up its cap or supply its evidence.
    std::string NewUser() {
        std::string uid = "user" + std::to_string(++users);
        store->Set("users/" + uid, {{"point", Value(0)}});
        return uid;
    }
    // A diary entry as the app writes it, made at a local time.
    void Diary(const std::string& uid, const std::string& local) {
        // The entry's createTime is the given moment and not the fixture's clock, so entries can
        // be placed on past days without moving the clock.
        store->Add("users/" + uid + "/diaryList", {{"uid", Value(uid)}, {"createTime", Value(At(local))},
                                                  {"emote", Value("Happy")}, {"reason", Value("งาน")}, {"note", Value("ดี")}});
    }
    // One entry on each day from first to last (days of May 2024 unless told), at a local hour.
    void DiaryDays(const std::string& uid, int first, int last, const std::string& month = "2024-05", const char* hour = "09:00") {
        // Both ends are included: 12 to 17 writes six entries. Days below 10 get a leading zero to
        // keep the timestamp in its fixed form, as in 2024-05-05T09:00:00+07:00.
        for (int day = first; day <= last; ++day) {
            Diary(uid, month + "-" + (day < 10 ? "0" : "") + std::to_string(day) + "T" + hour + ":00+07:00");
        }
    }
    // Number of the last user made by NewUser. GoogleTest builds a new fixture object for each
    // test, so it starts from 0 together with an empty database.
    int users = 0;
};

} // namespace

TEST_F(SubmitPointTest, CreditsCounterHistoryAndBalanceTogether) {
    Diary("u1", "2024-05-15T09:00:00+07:00");
    EXPECT_EQ(Submit("u1", "diaryMood"), 5);
    EXPECT_EQ(Point("u1"), 5);
    auto history = store->List("users/u1/userHistoryPoints");
    ASSERT_EQ(history.size(), 1u);
    // The whole field map is compared, so an extra or missing field fails as well as a wrong
    // value.
    EXPECT_EQ(history[0].Fields(), (ValueMap{{"createTimestamp", Value(Now())}, {"title", Value("บันทึกอารมณ์")},
                                             {"point", Value(5)}, {"rewardPointType", Value("diaryMood")}}));
    auto counters = store->List("users/u1/userRewardPoints");
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0].Fields(), (ValueMap{{"lastTimestamp", Value(Now())}, {"title", Value("บันทึกอารมณ์")},
                                              {"reference", Value("")}, {"count", Value(1)},
                                              {"rewardPointType", Value("diaryMood")}}));
}

// The calls race for a daily award that allows one credit. Checking the cap and writing the
// counter, history and balance must act as one step; if two calls could both read an unused cap,
// the sum would exceed 5.
TEST_F(SubmitPointTest, HundredConcurrentDailyCallsCreditOnce) {
    Diary("u1", "2024-05-15T09:00:00+07:00");
    std::atomic<std::int64_t> credited{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 100; ++i) {
        threads.emplace_back([&] {
            // An exception that leaves a std::thread ends the whole program, so it is counted here
            // and checked after the join.
            try {
                credited += Call("u1", "v1_submitPoint", {{"type", Value("diaryMood")}, {"reference", Value("")}})
                                .AsMap().at("data").AsInt();
            } catch (...) {
                ++failures;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // The 99 calls that lose the race must succeed with 0 points, not fail with an error about the
    // conflict.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(credited, 5);
    EXPECT_EQ(Point("u1"), 5);
    EXPECT_EQ(store->List("users/u1/userHistoryPoints").size(), 1u);
    EXPECT_EQ(store->List("users/u1/userRewardPoints").size(), 1u);
}

TEST_F(SubmitPointTest, CappedRequestReturnsZeroAndWritesNothing) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Submit("u1", "clickBot"), 1);
    std::string before = DumpAll();
    // Moves to the last second of the same local day, where the three credits from 10:00 still
    // fill the cap. The clock is not stored, so moving it does not alter the dump.
    SetNow("2024-05-15T23:59:59+07:00");
    EXPECT_EQ(Submit("u1", "clickBot"), 0);
    EXPECT_EQ(DumpAll(), before);
}

TEST_F(SubmitPointTest, PeriodsFollowLocalCalendarBoundaries) {
    // A kind that leaves no record, so only the rule's period decides.
    struct Case {
        const char* period;
        const char* first;
        const char* second;
        std::int64_t expected;
    };
    // The first call of a case uses up the cap of 1; the second shows whether a new period has
    // begun, with 2 for yes and 0 for no. Weeks start on Sunday: for Wednesday 15 May 2024 the
    // week began on the 12th, so a credit on the 11th no longer counts and one on the 12th still
    // does. In the UTC case, 06:59 and 07:01 local are 23:59 and 00:01 in UTC, yet both fall on 15
    // May locally.
    const Case cases[] = {
        {"daily", "2024-05-15T23:59:00+07:00", "2024-05-16T00:00:00+07:00", 2},
        {"daily", "2024-05-15T00:00:00+07:00", "2024-05-15T23:59:59+07:00", 0},
        {"daily", "2024-05-15T06:59:00+07:00", "2024-05-15T07:01:00+07:00", 0},   // a UTC day change is no local one
        {"weekly", "2024-05-18T23:00:00+07:00", "2024-05-19T00:00:00+07:00", 2},   // Saturday, then Sunday
        {"weekly", "2024-05-18T23:00:00+07:00", "2024-05-18T23:30:00+07:00", 0},
        {"weekly", "2024-05-19T00:00:00+07:00", "2024-05-25T23:59:59+07:00", 0},   // Sunday 00:00 is this week
        {"weekly", "2024-05-11T10:00:00+07:00", "2024-05-15T10:00:00+07:00", 2},
        {"weekly", "2024-05-12T10:00:00+07:00", "2024-05-15T10:00:00+07:00", 0},
        {"monthly", "2024-04-30T23:59:00+07:00", "2024-05-01T00:00:00+07:00", 2},
        {"monthly", "2024-05-01T00:00:00+07:00", "2024-05-31T23:59:59+07:00", 0},
        {"monthly", "2023-12-31T23:00:00+07:00", "2024-01-01T00:00:00+07:00", 2},
        {"once", "2024-01-01T00:00:00+07:00", "2025-06-01T00:00:00+07:00", 0},
        {"everyTime", "2024-05-15T10:00:00+07:00", "2024-05-15T10:00:01+07:00", 0},   // the cap still holds
        {"everyTime", "2024-05-15T10:00:00+07:00", "2025-05-15T10:00:00+07:00", 0},
    };
    for (const auto& c : cases) {
        // Replaces just the idle rule with the case's period. The clock may jump backwards from
        // one case to the next, which does no harm because each case has its own user.
        store->Merge("balances/point", {{"idle", Rule("แวะมาทักทาย", 2, 1, c.period)}});
        std::string uid = NewUser();
        SetNow(c.first);
        // Stops the test if the first call earns nothing, since a 0 from the second would then
        // prove nothing about the period.
        ASSERT_GT(Submit(uid, "idle"), 0) << c.period << " " << c.first;
        SetNow(c.second);
        EXPECT_EQ(Submit(uid, "idle"), c.expected) << c.period << " " << c.first << " -> " << c.second;
    }
}

TEST_F(SubmitPointTest, ContentKindsAreJudgedPerReference) {
    EXPECT_EQ(Submit("u1", "adviceEnd", "adviceCategories/c1/advices/a1"), 5);
    EXPECT_EQ(Submit("u1", "adviceEnd", "adviceCategories/c1/advices/a1"), 0);
    // A second advice of the same kind earns again although the rule is "once", because the cap is
    // counted for each reference and not for the kind.
    store->Set("adviceCategories/c1/advices/a2", {{"status", Value("Published")}});
    EXPECT_EQ(Submit("u1", "adviceEnd", "adviceCategories/c1/advices/a2"), 5);
    // A quiz award needs a finished save by the user; without this document the next call would be
    // refused with 9.
    store->Add("users/u1/userQuizTest", {{"quizTestCategory", Value("t1")}, {"isDone", Value(true)}});
    EXPECT_EQ(Submit("u1", "quizTest", "quizTestCategory/t1"), 10);
    // One counter for each rewarded reference: a1, a2 and t1. The repeated call for a1 added none.
    EXPECT_EQ(store->List("users/u1/userRewardPoints").size(), 3u);
}

TEST_F(SubmitPointTest, RefusalsCarryTheirStatus) {
    store->Set("users/norecord-check", {{"point", Value(0)}});
    struct Case {
        const char* name;
        std::string uid;
        ValueMap data;
        int code;
    };
    auto request = [](const char* type, const char* reference) {
        return ValueMap{{"type", Value(type)}, {"reference", Value(reference)}};
    };
    // The split between 3 and 9 follows what is wrong. A type or reference that can be rejected
    // from its text gives 3, such as a quiz path for an advice award. A well-formed reference to
    // missing, draft or inactive content gives 9, as does a kind without a rule in balances/point.
    const Case cases[] = {
        {"no caller", "", request("diaryMood", ""), 16},
        {"upper-first type", "u1", request("DiaryMood", ""), 3},
        {"unknown type", "u1", request("sleep", ""), 3},
        {"type not text", "u1", {{"type", Value(1)}, {"reference", Value("")}}, 3},
        {"reference missing", "u1", {{"type", Value("diaryMood")}}, 3},
        {"reference on a plain kind", "u1", request("diaryMood", "adviceCategories/c1/advices/a1"), 3},
        {"empty content reference", "u1", request("adviceEnd", ""), 3},
        {"wrong content shape", "u1", request("adviceEnd", "quizTestCategory/t1"), 3},
        {"path escape", "u1", request("adviceEnd", "adviceCategories/../advices/a1"), 3},
        {"missing content", "u1", request("adviceEnd", "adviceCategories/c1/advices/none"), 9},
        {"draft content", "u1", request("adviceEnd", "adviceCategories/c1/advices/draft"), 9},
        {"inactive quiz", "u1", request("quizTest", "quizTestCategory/off"), 9},
        {"no rule", "u1", request("botAdvice", ""), 9},
        {"no user record", "ghost", request("diaryMood", ""), 9},
    };
    std::string before = DumpAll();
    for (const auto& c : cases) {
        EXPECT_EQ(CodeOf([&] { Call(c.uid, "v1_submitPoint", c.data); }), c.code) << c.name;
    }
    EXPECT_EQ(DumpAll(), before);
    // Goes past the Call helper, which wraps its data in a map, to send bare text as the request
    // body.
    EXPECT_EQ(CodeOf([&] { functions->Call(std::string("u1"), "v1_submitPoint", Value("diaryMood")); }), 3);
    EXPECT_EQ(CodeOf([&] { Call("u1", "v1_nothing", {}); }), 5);
}

TEST_F(SubmitPointTest, InjectedFaultsAndLatency) {
    Diary("u1", "2024-05-15T09:00:00+07:00");
    // Sets a delay of 20 ms and status 14, the gRPC code for unavailable, for calls to this
    // function name.
    functions->Faults().Set("v1_submitPoint", {std::chrono::milliseconds(20), 14, "unavailable for the test"});
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CodeOf([&] { Submit("u1", "diaryMood"); }), 14);
    // Checks just a lower bound, since a loaded machine may take longer than the delay. The steady
    // clock is not affected by changes to the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    EXPECT_EQ(Point("u1"), 0);
    functions->Faults().Clear("v1_submitPoint");
    // The full 5 points show that the failed attempt did not use up the day's single credit.
    EXPECT_EQ(Submit("u1", "diaryMood"), 5);
}

TEST_F(SubmitPointTest, DiaryKindsNeedEveryDayTheyStandFor) {
    struct Case {
        const char* name;
        const char* type;
        std::function<void(const std::string&)> entries;
        const char* now;
        std::int64_t expected;   // the credit, or minus the refusal's status
    };
    // A weekly or monthly award needs an entry on each local day of its period, so distinct days
    // count and not entries: seven on 18 May are refused, one on each day from the 12th to the
    // 18th earns 20. An entry at 00:30 on the 12th is 17:30 on the 11th in UTC, which UTC counting
    // would place in the week before. Months use their real length: with 28 entries February 2024
    // is refused, with 29 it earns 100.
    const Case cases[] = {
        {"no entry", "diaryMood", [](const std::string&) {}, "2024-05-15T10:00:00+07:00", -9},
        {"yesterday's entry", "diaryMood", [this](const std::string& u) { Diary(u, "2024-05-14T23:59:00+07:00"); },
         "2024-05-15T10:00:00+07:00", -9},
        {"another user's entry", "diaryMood", [this](const std::string&) { Diary("u1", "2024-05-15T09:00:00+07:00"); },
         "2024-05-15T10:00:00+07:00", -9},
        {"today's entry", "diaryMood", [this](const std::string& u) { Diary(u, "2024-05-15T00:00:00+07:00"); },
         "2024-05-15T10:00:00+07:00", 5},
        // The week of Wednesday 15 May runs from Sunday 12 to Saturday 18.
        {"six days of the week", "weeklyMood", [this](const std::string& u) { DiaryDays(u, 12, 17); }, "2024-05-18T20:00:00+07:00", -9},
        {"seven entries on one day", "weeklyMood",
         [this](const std::string& u) { for (int i = 0; i < 7; ++i) Diary(u, "2024-05-18T0" + std::to_string(i) + ":00:00+07:00"); },
         "2024-05-18T20:00:00+07:00", -9},
        {"last week's seven days", "weeklyMood", [this](const std::string& u) { DiaryDays(u, 5, 11); }, "2024-05-18T20:00:00+07:00", -9},
        {"the seven days", "weeklyMood", [this](const std::string& u) { DiaryDays(u, 12, 18); }, "2024-05-18T20:00:00+07:00", 20},
        // Just after local midnight is the day before in UTC: days are counted in local time.
        {"the seven days at 00:30", "weeklyMood", [this](const std::string& u) { DiaryDays(u, 12, 18, "2024-05", "00:30"); },
         "2024-05-18T20:00:00+07:00", 20},
        {"the seven days at 23:30", "weeklyMood", [this](const std::string& u) { DiaryDays(u, 12, 18, "2024-05", "23:30"); },
         "2024-05-18T23:45:00+07:00", 20},
        {"a month but one day", "monthlyMood", [this](const std::string& u) { DiaryDays(u, 1, 30); }, "2024-05-31T20:00:00+07:00", -9},
        {"the whole month", "monthlyMood", [this](const std::string& u) { DiaryDays(u, 1, 31); }, "2024-05-31T20:00:00+07:00", 100},
        {"the whole of December", "monthlyMood", [this](const std::string& u) { DiaryDays(u, 1, 31, "2023-12"); },
         "2023-12-31T23:00:00+07:00", 100},
        {"28 days of a leap February", "monthlyMood", [this](const std::string& u) { DiaryDays(u, 1, 28, "2024-02"); },
         "2024-02-29T20:00:00+07:00", -9},
        {"29 days of a leap February", "monthlyMood", [this](const std::string& u) { DiaryDays(u, 1, 29, "2024-02"); },
         "2024-02-29T20:00:00+07:00", 100},
    };
    for (const auto& c : cases) {
        std::string uid = NewUser();
        // The entries are written before the dump is taken, so the comparison below sees just what
        // the submission wrote.
        c.entries(uid);
        SetNow(c.now);
        std::string before = DumpAll();
        EXPECT_EQ(CreditOrRefusal(uid, c.type), c.expected) << c.name;
        // Works in both directions: a refusal must leave the dump equal, and a credit must change
        // it.
        EXPECT_EQ(DumpAll() == before, c.expected < 0) << c.name << ": a refusal writes nothing";
    }
}

TEST_F(SubmitPointTest, QuizKindsNeedAFinishedSave) {
    struct Case {
        const char* name;
        const char* type;
        const char* reference;
        const char* saves;       // collection under the user
        std::vector<ValueMap> documents;
        std::int64_t expected;   // the credit, or minus the refusal's status
    };
    // Builds one form's entry inside a save. With nullopt the isDone key is left out altogether,
    // which is a different case from false.
    auto formEntry = [](const char* form, std::optional<bool> done) {
        ValueMap entry{{"quizFormList", Value(form)}, {"points", Value(platform::backend::ValueArray{Value(3)})}};
        if (done) entry["isDone"] = Value(*done);
        return Value(entry);
    };
    // The flag of the save as a whole stays false on purpose: the cases that earn 10 points show
    // that the entry for the named form decides, not this outer flag.
    auto formSave = [](platform::backend::ValueArray entries) {
        return ValueMap{{"quizFormCategory", Value("f1")}, {"isDone", Value(false)}, {"points", Value(std::move(entries))}};
    };
    // One finished save is enough, even next to an unfinished one for the same test. For forms the
    // entry must match the reference: with l1 false and l2 true, the award for l1 is refused, and
    // with the flags swapped it earns 10. An entry without a flag counts as finished. The last
    // case puts a finished form save into userQuizTest and is refused, so the collection matters
    // as well as the content.
    const Case cases[] = {
        {"test without save", "quizTest", "quizTestCategory/t1", "userQuizTest", {}, -9},
        {"test unfinished", "quizTest", "quizTestCategory/t1", "userQuizTest",
         {{{"quizTestCategory", Value("t1")}, {"isDone", Value(false)}}}, -9},
        {"another test finished", "quizTest", "quizTestCategory/t1", "userQuizTest",
         {{{"quizTestCategory", Value("off")}, {"isDone", Value(true)}}}, -9},
        {"test finished", "quizTest", "quizTestCategory/t1", "userQuizTest",
         {{{"quizTestCategory", Value("t1")}, {"isDone", Value(false)}}, {{"quizTestCategory", Value("t1")}, {"isDone", Value(true)}}}, 10},
        {"chat unfinished", "quizChat", "quizSituationCategory/s1", "userQuizChats",
         {{{"situationCategory", Value("s1")}, {"isDone", Value(false)}}}, -9},
        {"chat finished", "quizChat", "quizSituationCategory/s1", "userQuizChats",
         {{{"situationCategory", Value("s1")}, {"isDone", Value(true)}}}, 10},
        {"form without save", "quizForm", "quizFormCategory/f1/quizFormList/l1", "userQuizForm", {}, -9},
        {"form unfinished", "quizForm", "quizFormCategory/f1/quizFormList/l1", "userQuizForm",
         {formSave({formEntry("l1", false), formEntry("l2", true)})}, -9},
        {"form finished", "quizForm", "quizFormCategory/f1/quizFormList/l1", "userQuizForm",
         {formSave({formEntry("l2", false), formEntry("l1", true)})}, 10},
        {"form finished, flag absent", "quizForm", "quizFormCategory/f1/quizFormList/l1", "userQuizForm",
         {formSave({formEntry("l1", std::nullopt)})}, 10},
        {"form saved under the user's own tree only", "quizForm", "quizFormCategory/f1/quizFormList/l1", "userQuizTest",
         {formSave({formEntry("l1", true)})}, -9},
    };
    for (const auto& c : cases) {
        std::string uid = NewUser();
        // A case with no documents skips this loop and tests a user who has saved nothing.
        for (const auto& document : c.documents) store->Add("users/" + uid + "/" + c.saves, document);
        EXPECT_EQ(CreditOrRefusal(uid, c.type, c.reference), c.expected) << c.name;
    }
}

TEST_F(SubmitPointTest, TheRegistrationAwardIsOncePerAccountWhateverTheRule) {
    // The rule now allows five credits a day, so if it were applied as written the second call and
    // the one on the next day would both earn 50.
    store->Merge("balances/point", {{"register", Rule("สมาชิกใหม่", 50, 5, "daily")}});
    EXPECT_EQ(Submit("u1", "register"), 50);
    EXPECT_EQ(Submit("u1", "register"), 0);
    SetNow("2024-05-16T10:00:00+07:00");
    EXPECT_EQ(Submit("u1", "register"), 0);
    EXPECT_EQ(Point("u1"), 50);
    // A different user still gets the award, so the limit belongs to the account and not to the
    // rule.
    EXPECT_EQ(Submit(NewUser(), "register"), 50);
}

TEST_F(SubmitPointTest, TheSeededRulesCapEveryKindTheBackendCannotCheck) {
    // Reads the seed file from the source tree, so an edit to the shipped rules is checked here
    // without changing the test. APP_SOURCE_DIR has to be defined by the build.
    auto seed = backend::config::SeedJson::ReadDocuments(std::filesystem::path(APP_SOURCE_DIR) / "assets" / "seed" / "balances.json");
    const ValueMap& rules = seed.at("balances/point");
    // Set replaces the fixture's own rules, so the submissions below run against the seeded ones.
    store->Set("balances/point", rules);
    for (const auto& kind : backend::functions::RewardPointKind::Names()) {
        // Needed before the at() below, which would throw for a kind without a rule and end the
        // test without naming the kind.
        ASSERT_TRUE(rules.count(kind)) << kind;
        const auto& rule = rules.at(kind).AsMap();
        const std::string& period = rule.at("type").AsString();
        // A period outside these four fails here, and that includes "everyTime", which the period
        // test above accepts as a rule.
        EXPECT_TRUE(period == "once" || period == "daily" || period == "weekly" || period == "monthly") << kind << ": " << period;
        ASSERT_TRUE(rule.at("count").IsInt()) << kind;
        // Kinds with evidence would need matching diary entries or saves before they could earn,
        // and their awards are already bound to that evidence. The loop below is for kinds where
        // the cap is what limits repeated calls.
        if (backend::functions::AwardEvidence::IsChecked(kind)) continue;
        // Called again and again within one day, it stops at the cap.
        std::string uid = NewUser();
        std::int64_t credits = 0;
        // The comparison adds 1 for a call that earned something and 0 for a capped one, so
        // credits counts awards and not points. The clock stands still, which keeps the 50 calls
        // within one period. A rule with a count above 50 would fail the check below, because the
        // loop could not reach its cap.
        for (int i = 0; i < 50; ++i) credits += Submit(uid, kind) > 0;
        EXPECT_EQ(credits, rule.at("count").AsInt()) << kind;
    }
}

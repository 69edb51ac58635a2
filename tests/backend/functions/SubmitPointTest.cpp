#include "FunctionsFixture.h"

#include <thread>
#include <vector>

namespace {

class SubmitPointTest : public FunctionsFixture {
protected:
    void SetUp() override {
        FunctionsFixture::SetUp();
        auto rule = [](const char* title, int point, int count, const char* period) {
            return Value(ValueMap{{"title", Value(title)}, {"point", Value(point)}, {"count", Value(count)}, {"type", Value(period)}});
        };
        store->Set("balances/point", {{"diaryMood", rule("บันทึกอารมณ์", 5, 1, "daily")},
                                      {"clickBot", rule("เล่นกับหุ่นยนต์", 1, 3, "daily")},
                                      {"weeklyMood", rule("ครบสัปดาห์", 20, 1, "weekly")},
                                      {"monthlyMood", rule("ครบเดือน", 100, 1, "monthly")},
                                      {"register", rule("สมาชิกใหม่", 50, 1, "once")},
                                      {"botQuizChat", rule("ตามคำชวน", 2, 1, "everyTime")},
                                      {"adviceEnd", rule("อ่านจบ", 5, 1, "once")},
                                      {"quizTest", rule("ทดสอบจบ", 10, 1, "weekly")}});
        store->Set("adviceCategories/c1", {{"status", Value("Published")}});
        store->Set("adviceCategories/c1/advices/a1", {{"status", Value("Published")}});
        store->Set("adviceCategories/c1/advices/draft", {{"status", Value("Draft")}});
        store->Set("quizTestCategory/t1", {{"isActive", Value(true)}});
        store->Set("quizTestCategory/off", {{"isActive", Value(false)}});
    }
    std::int64_t Submit(const std::string& uid, const std::string& type, const std::string& reference = "") {
        auto result = Call(uid, "v1_submitPoint", {{"type", Value(type)}, {"reference", Value(reference)}}).AsMap();
        EXPECT_EQ(result.at("code"), Value("200"));
        return result.at("data").AsInt();
    }
};

} // namespace

TEST_F(SubmitPointTest, CreditsCounterHistoryAndBalanceTogether) {
    EXPECT_EQ(Submit("u1", "diaryMood"), 5);
    EXPECT_EQ(Point("u1"), 5);
    auto history = store->List("users/u1/userHistoryPoints");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Fields(), (ValueMap{{"createTimestamp", Value(Now())}, {"title", Value("บันทึกอารมณ์")},
                                             {"point", Value(5)}, {"rewardPointType", Value("diaryMood")}}));
    auto counters = store->List("users/u1/userRewardPoints");
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0].Fields(), (ValueMap{{"lastTimestamp", Value(Now())}, {"title", Value("บันทึกอารมณ์")},
                                              {"reference", Value("")}, {"count", Value(1)},
                                              {"rewardPointType", Value("diaryMood")}}));
}

TEST_F(SubmitPointTest, HundredConcurrentDailyCallsCreditOnce) {
    std::atomic<std::int64_t> credited{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 100; ++i) {
        threads.emplace_back([&] {
            try {
                credited += Call("u1", "v1_submitPoint", {{"type", Value("diaryMood")}, {"reference", Value("")}})
                                .AsMap().at("data").AsInt();
            } catch (...) {
                ++failures;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(credited, 5);
    EXPECT_EQ(Point("u1"), 5);
    EXPECT_EQ(store->List("users/u1/userHistoryPoints").size(), 1u);
    EXPECT_EQ(store->List("users/u1/userRewardPoints").size(), 1u);
}

TEST_F(SubmitPointTest, CappedRequestReturnsZeroAndWritesNothing) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Submit("u1", "clickBot"), 1);
    std::string before = DumpAll();
    SetNow("2024-05-15T23:59:59+07:00");
    EXPECT_EQ(Submit("u1", "clickBot"), 0);
    EXPECT_EQ(DumpAll(), before);
}

TEST_F(SubmitPointTest, PeriodsFollowLocalCalendarBoundaries) {
    struct Case {
        const char* type;
        const char* first;
        const char* second;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"diaryMood", "2024-05-15T23:59:00+07:00", "2024-05-16T00:00:00+07:00", 5},
        {"diaryMood", "2024-05-15T00:00:00+07:00", "2024-05-15T23:59:59+07:00", 0},
        {"diaryMood", "2024-05-15T06:59:00+07:00", "2024-05-15T07:01:00+07:00", 0},   // a UTC day change is no local one
        {"weeklyMood", "2024-05-18T23:00:00+07:00", "2024-05-19T00:00:00+07:00", 20},   // Saturday, then Sunday
        {"weeklyMood", "2024-05-18T23:00:00+07:00", "2024-05-18T23:30:00+07:00", 0},
        {"weeklyMood", "2024-05-19T00:00:00+07:00", "2024-05-25T23:59:59+07:00", 0},   // Sunday 00:00 is this week
        {"weeklyMood", "2024-05-11T10:00:00+07:00", "2024-05-15T10:00:00+07:00", 20},
        {"weeklyMood", "2024-05-12T10:00:00+07:00", "2024-05-15T10:00:00+07:00", 0},
        {"monthlyMood", "2024-04-30T23:59:00+07:00", "2024-05-01T00:00:00+07:00", 100},
        {"monthlyMood", "2024-05-01T00:00:00+07:00", "2024-05-31T23:59:59+07:00", 0},
        {"monthlyMood", "2023-12-31T23:00:00+07:00", "2024-01-01T00:00:00+07:00", 100},
        {"register", "2024-01-01T00:00:00+07:00", "2025-06-01T00:00:00+07:00", 0},
        {"botQuizChat", "2024-05-15T10:00:00+07:00", "2024-05-15T10:00:01+07:00", 2},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string uid = "p" + std::to_string(n++);
        store->Set("users/" + uid, {{"point", Value(0)}});
        SetNow(c.first);
        ASSERT_GT(Submit(uid, c.type), 0) << c.type << " " << c.first;
        SetNow(c.second);
        EXPECT_EQ(Submit(uid, c.type), c.expected) << c.type << " " << c.first << " -> " << c.second;
    }
}

TEST_F(SubmitPointTest, ContentKindsAreJudgedPerReference) {
    EXPECT_EQ(Submit("u1", "adviceEnd", "adviceCategories/c1/advices/a1"), 5);
    EXPECT_EQ(Submit("u1", "adviceEnd", "adviceCategories/c1/advices/a1"), 0);
    store->Set("adviceCategories/c1/advices/a2", {{"status", Value("Published")}});
    EXPECT_EQ(Submit("u1", "adviceEnd", "adviceCategories/c1/advices/a2"), 5);
    EXPECT_EQ(Submit("u1", "quizTest", "quizTestCategory/t1"), 10);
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
        {"missing content", "u1", request("adviceEnd", "adviceCategories/c1/advices/none"), 5},
        {"draft content", "u1", request("adviceEnd", "adviceCategories/c1/advices/draft"), 5},
        {"inactive quiz", "u1", request("quizTest", "quizTestCategory/off"), 5},
        {"no rule", "u1", request("idle", ""), 9},
        {"no user record", "ghost", request("diaryMood", ""), 9},
    };
    std::string before = DumpAll();
    for (const auto& c : cases) {
        EXPECT_EQ(CodeOf([&] { Call(c.uid, "v1_submitPoint", c.data); }), c.code) << c.name;
    }
    EXPECT_EQ(DumpAll(), before);
    EXPECT_EQ(CodeOf([&] { functions->Call(std::string("u1"), "v1_submitPoint", Value("diaryMood")); }), 3);
    EXPECT_EQ(CodeOf([&] { Call("u1", "v1_nothing", {}); }), 5);
}

TEST_F(SubmitPointTest, InjectedFaultsAndLatency) {
    functions->Faults().Set("v1_submitPoint", {std::chrono::milliseconds(20), 14, "unavailable for the test"});
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CodeOf([&] { Submit("u1", "diaryMood"); }), 14);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    EXPECT_EQ(Point("u1"), 0);
    functions->Faults().Clear("v1_submitPoint");
    EXPECT_EQ(Submit("u1", "diaryMood"), 5);
}

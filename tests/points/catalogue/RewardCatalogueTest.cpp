// The reward catalogue, the user's redeems and the redeem call against the embedded backend,
// and the pure parts of the reward screen: the order of the list, its rows, the remark's
// formatting and the redeem-code countdown.

#include "PointsFixture.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/backend/Timestamp.h"
#include "points/catalogue/RewardListPanelPod.h"
#include "points/redeem/RedeemPod.h"
#include "points/redeem/RedeemRepository.h"
#include "points/redeem/RewardRedeemCodePanelPod.h"
#include "points/rewards/RewardRepository.h"
#include "points/rewards/RewardTextExtension.h"

#include <algorithm>
#include <map>

using foundation::DateTimeExtension;
using platform::backend::Timestamp;
using platform::backend::Value;
using platform::backend::ValueMap;
using namespace points;

namespace {

// The arguments are wall-clock time on the device. ToUniversal shifts them before the timestamp is
// built, because a stored timestamp marks an instant and not a local date.
Value Stamp(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
    auto local = DateTimeExtension::MakeDateTime(y, m, d, h, min);
    return Value(Timestamp::FromTimePoint(foundation::DeviceClock::ToUniversal(local)));
}

// A complete document that reads without error; each test then changes or erases one field, so a
// failure points at that field. Cost and stock are taken as Value and not as int, so that a
// fraction, a null or a text can be stored in them.
ValueMap RewardFields(Value redeemPoint, Value stock) {
    return {{"redeemPoint", redeemPoint}, {"title", Value("ทดลอง")}, {"imageUrl", Value("https://example.invalid/a.png")},
            {"description", Value("a\\nb")}, {"condition", Value("c")}, {"remark", Value("{0} นาที")},
            {"countdown", Value(90)}, {"stock", stock}, {"startTime", Stamp(2024, 1, 1)},
            {"endTime", Stamp(2099, 1, 1)}, {"status", Value("Published")}};
}

class RewardCatalogueTest : public PointsFixture {
protected:
    RewardRepository& Rewards() { return foundation::RepositoryProvider::Instance().Get<RewardRepository>(); }
    RedeemRepository& Redeems() { return foundation::RepositoryProvider::Instance().Get<RedeemRepository>(); }
    // Indexes the beans by id, so a test can look a reward up whatever order the read delivers. If
    // the read fails, the failure is recorded and value_or supplies an empty list, so the caller
    // goes on with an empty map instead of reading an absent value.
    std::map<std::string, RewardBean> Catalogue() {
        auto read = Await(Rewards().GetAllRewardFromDatabase());
        EXPECT_FALSE(read.error) << MessageOf(read.error);
        std::map<std::string, RewardBean> byId;
        for (const auto& bean : read.value.value_or(std::vector<RewardBean>{})) byId[bean.rewardUniqueID] = bean;
        return byId;
    }
    // When the redeem unexpectedly succeeds this gives 0, so the caller's comparison with an
    // expected code fails as well and ErrorCodeOf is not asked about an error that is not there.
    int RedeemError(const std::string& id) {
        auto call = Await(Redeems().RedeemReward(id));
        EXPECT_TRUE(call.error) << "redeeming " << id << " must fail";
        return call.error ? ErrorCodeOf(call.error) : 0;
    }
};

TEST_F(RewardCatalogueTest, ReadsThePublishedRewardsOnlyWithTheirFieldsConverted) {
    SignUp("reader@example.com");
    // The two halves are needed together. Rounding up would give 151 and 152, cutting off would
    // give 150 and 151, and only rounding to the even neighbour gives 150 and 152.
    embedded->Store().Set("rewards/half_down", RewardFields(Value(150.5), Value(nullptr)));
    embedded->Store().Set("rewards/half_up", RewardFields(Value(151.5), Value("7")));
    // Differs from a published reward in nothing but the case of the status, so its absence from
    // the catalogue can only come from that comparison.
    auto lower = RewardFields(Value(1), Value(1));
    lower["status"] = Value("published");
    embedded->Store().Set("rewards/lower_case_status", lower);

    auto catalogue = Catalogue();
    EXPECT_FALSE(catalogue.count("reward_draft_voucher")) << "a draft is never read";
    EXPECT_FALSE(catalogue.count("lower_case_status")) << "the status is compared exactly";
    // Stops the test here if the reward is missing, since operator[] on the next line would insert
    // a default bean and the checks below would then report misleading values.
    ASSERT_TRUE(catalogue.count("reward_bubble_tea"));
    const RewardBean& tea = catalogue["reward_bubble_tea"];
    EXPECT_EQ(tea.redeemPoint, 80);
    EXPECT_EQ(tea.countdown, 600);
    EXPECT_EQ(tea.dataStatus, DataStatus::Published);
    EXPECT_EQ(tea.startTime, DateTimeExtension::MakeDateTime(2024, 1, 1)) << "stored at +07:00, read as local time";
    // The searched text is a backslash followed by the letter n, two characters, not a line break.
    // Turning it into a real break is left to RewardTextExtension::LineBreaks.
    EXPECT_NE(tea.description.find("\\n"), std::string::npos) << "texts are kept as stored";
    EXPECT_EQ(catalogue["half_down"].redeemPoint, 150) << "halves go to even";
    EXPECT_EQ(catalogue["half_down"].stock, 0) << "a null stock is out of stock";
    EXPECT_EQ(catalogue["half_up"].redeemPoint, 152);
    EXPECT_EQ(catalogue["half_up"].stock, 7) << "a numeric text is parsed";
}

// An absent field is not the same as a null one: a null stock reads as 0 in the test above, while
// a document without any stock fails the read, and with it the well-formed rewards beside it.
TEST_F(RewardCatalogueTest, OneMalformedRewardFailsTheWholeRead) {
    SignUp("reader@example.com");
    for (const char* field : {"stock", "startTime"}) {
        auto fields = RewardFields(Value(10), Value(1));
        fields.erase(field);
        // Relies on Set replacing the whole document. The first pass stored a startTime, so if the
        // second pass were merged into it, that field would still be there and nothing would be
        // missing.
        embedded->Store().Set("rewards/broken", fields);
        auto read = Await(Rewards().GetAllRewardFromDatabase());
        EXPECT_TRUE(read.error) << "without " << field;
        EXPECT_EQ(ErrorCodeOf(read.error), 9999) << "a plain error: the sink reports 9999";
    }
    auto fields = RewardFields(Value(10), Value(1));
    // Here the field is present but holds a text, so this covers the wrong type where the loop
    // above covered absence.
    fields["endTime"] = Value("2099-01-01");
    embedded->Store().Set("rewards/broken", fields);
    EXPECT_TRUE(Await(Rewards().GetAllRewardFromDatabase()).error) << "a time that is not a timestamp";
}

TEST_F(RewardCatalogueTest, RedeemsThroughTheBackendAndListsTheRedeemAfterwards) {
    const std::string uid = SignUp("redeemer@example.com");
    // Merge touches only the balance and leaves the rest of the user's document as the sign-up
    // made it. 100 points pay for one bubble tea at 80.
    embedded->Store().Merge("users/" + uid, {{"point", Value(100)}});
    auto& pod = foundation::PodProvider::Instance().Get<RedeemPod>();
    auto empty = Await(pod.GetRedeemList());
    ASSERT_FALSE(empty.error) << MessageOf(empty.error);
    // redeemList holds an optional list: no value means nothing was read yet, while an empty list
    // means the read found no redeems. The distinction has to survive a read of an empty
    // collection.
    ASSERT_TRUE(pod.redeemList.Value().has_value());
    EXPECT_TRUE(pod.redeemList.Value()->empty()) << "an empty collection gives an empty list";

    auto redeemed = Await(Redeems().RedeemReward("reward_bubble_tea"));
    ASSERT_FALSE(redeemed.error) << MessageOf(redeemed.error);
    ASSERT_TRUE(redeemed.value);
    EXPECT_FALSE(redeemed.value->empty());
    // 100 - 80 = 20, read straight from the store, so the deduction is shown to be in the
    // backend's data and not only in what the client keeps.
    EXPECT_EQ(embedded->Store().Get("users/" + uid).Get("point"), Value(20));

    // GetRedeemList both returns the list and publishes it in redeemList. The returned list is
    // checked first and the published one at the end.
    auto list = Await(pod.GetRedeemList());
    ASSERT_TRUE(list.value);
    ASSERT_EQ(list.value->size(), 1u);
    const RedeemBean& redeem = list.value->front();
    EXPECT_EQ(redeem.rewardUid, "reward_bubble_tea");
    EXPECT_EQ(redeem.code, *redeemed.value);
    EXPECT_EQ(redeem.redeemPoint, 80);
    // A fixed time can be expected only because the test controls the clock: it must stand at
    // 12:00 on 6 March 2024 when the redeem is made.
    EXPECT_EQ(redeem.redeemTime, DateTimeExtension::MakeDateTime(2024, 3, 6, 12, 0));
    EXPECT_EQ(pod.redeemList.Value()->size(), 1u);
}

TEST_F(RewardCatalogueTest, RefusedRedeemsArriveInTheRedeemBand) {
    const std::string uid = SignUp("refused@example.com");
    // Far more points than these rewards need, so the refusals below come from the stock, the
    // period or the id and not from the balance.
    embedded->Store().Merge("users/" + uid, {{"point", Value(10000)}});
    EXPECT_EQ(RedeemError("reward_movie_ticket"), 3108) << "out of stock: resource exhausted";
    EXPECT_EQ(RedeemError("reward_music_month"), 3109) << "ended: failed precondition";
    EXPECT_EQ(RedeemError("reward_plant_kit"), 3109) << "not started: failed precondition";
    EXPECT_EQ(RedeemError("no_such_reward"), 3105) << "not found";
    // 10 points are below the 80 the tea costs. The refusal carries the same 3109 as a reward that
    // has ended or not started, so the code alone does not tell these cases apart.
    embedded->Store().Merge("users/" + uid, {{"point", Value(10)}});
    EXPECT_EQ(RedeemError("reward_bubble_tea"), 3109) << "not enough points on the server too";
}

TEST(RedeemServiceTest, TheCodeIsTheTextOfData) {
    platform::backend::WorkerPool pool(1);
    // Builds an already completed task whose result has the shape of a backend answer. ResultTask
    // is expected to take the data entry alone; the code "200" and the message must not show up in
    // its result.
    auto finished = [&](Value data) {
        platform::backend::TaskCompletionSource<Value> source(pool);
        source.SetResult(ValueMap{{"code", Value("200")}, {"message", Value("ok")}, {"data", data}});
        auto task = source.GetTask();
        task.Wait();
        return task;
    };
    EXPECT_EQ(RedeemService::ResultTask(finished(Value("AB12"))), "AB12");
    // A number in data becomes its decimal text, so the redeem code is a string whichever of the
    // two types arrives.
    EXPECT_EQ(RedeemService::ResultTask(finished(Value(4711))), "4711");
}

// Costs and dates of a small catalogue; "now" is 6 March 2024 at 12:00.
struct Row {
    const char* id;
    int point;
    foundation::DateTime start;
    foundation::DateTime end;
};

// Keeps the rows in the order given, which matters because that delivered order is what decides
// between rows with equal keys.
std::vector<RewardBean> Table(const std::vector<Row>& rows) {
    std::vector<RewardBean> list;
    for (const Row& row : rows) {
        RewardBean bean;
        bean.rewardUniqueID = row.id;
        bean.redeemPoint = row.point;
        bean.startTime = row.start;
        bean.endTime = row.end;
        list.push_back(bean);
    }
    return list;
}

std::vector<std::string> Ids(const std::vector<RewardBean>& list) {
    std::vector<std::string> ids;
    for (const auto& bean : list) ids.push_back(bean.rewardUniqueID);
    return ids;
}

// The sort key moves rows only inside a group: in each case a to e and j come first, then f and g,
// then h, then i. With StartDateAsc, h has the earliest start of all, 1 January, and still comes
// after the upcoming rewards because it has ended.
TEST(RewardSortTest, EachOrderSortsByItsKeysThenCurrentUpcomingAndEnded) {
    auto D = [](unsigned m, unsigned d, int h = 0) { return DateTimeExtension::MakeDateTime(2024, m, d, h); };
    // Noon matters for d and e: compared by the hour, d at 20:00 would count as upcoming and e,
    // over at 9:00, as ended. Both stay current because whole days are compared.
    const auto now = D(3, 6, 12);
    const std::vector<Row> rows = {
        {"a", 100, D(3, 1), D(4, 30)},        // current
        {"b", 50, D(3, 1), D(5, 31)},         // current
        {"c", 50, D(3, 3), D(4, 10)},         // current
        {"d", 70, D(3, 6, 20), D(3, 20)},     // starts later today: still current
        {"e", 30, D(3, 6, 8), D(3, 6, 9)},    // ended earlier today: still current
        {"f", 90, D(4, 1), D(4, 30)},         // upcoming
        {"g", 20, D(3, 10), D(6, 30)},        // upcoming
        {"h", 60, D(1, 1), D(2, 1)},          // ended
        {"i", 10, D(3, 10), D(3, 1)},         // ended and upcoming: last of all
        {"j", 50, D(3, 3, 20), D(4, 10, 8)},  // equal to c in every key: keeps the delivered order
    };
    struct Case {
        SortType type;
        std::vector<std::string> order;
    };
    // c stays before j in both directions, so a descending order cannot be an ascending one
    // reversed, which would swap them. The rows costing 50 come as c, j, b both ways too: the
    // later start, 3 March against 1 March, breaks the tie. The cast value 6 must give the
    // StartDateDes order.
    const std::vector<Case> cases = {
        {SortType::StartDateDes, {"d", "e", "c", "j", "a", "b", "f", "g", "h", "i"}},
        {SortType::StartDateAsc, {"a", "b", "c", "j", "d", "e", "g", "f", "h", "i"}},
        {SortType::PointDec, {"a", "d", "c", "j", "b", "e", "f", "g", "h", "i"}},
        {SortType::PointAsc, {"e", "c", "j", "b", "d", "a", "g", "f", "h", "i"}},
        {SortType::EndDateAsc, {"e", "d", "c", "j", "a", "b", "f", "g", "h", "i"}},
        {SortType::EndDateDec, {"b", "a", "c", "j", "d", "e", "g", "f", "h", "i"}},
        {static_cast<SortType>(6), {"d", "e", "c", "j", "a", "b", "f", "g", "h", "i"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(RewardListPanelPod::Sort(Table(rows), c.type, now)), c.order) << int(c.type);
    }
}

TEST(RewardSortTest, PointAscendingBreaksTiesByTheLaterStart) {
    auto D = [](unsigned d) { return DateTimeExtension::MakeDateTime(2024, 3, d); };
    // The three rows end on the same day, so the end date cannot decide, and "first" is delivered
    // before "third", so keeping the delivered order would give the opposite result. Only the
    // later start puts "third" ahead.
    auto sorted = RewardListPanelPod::Sort(Table({{"hundred", 100, D(2), D(30)}, {"first", 50, D(1), D(30)},
                                                  {"third", 50, D(3), D(30)}}),
                                           SortType::PointAsc, D(5));
    EXPECT_EQ(Ids(sorted), (std::vector<std::string>{"third", "first", "hundred"}));
}

TEST(RewardRowsTest, SplitsIntoRowsOfTwo) {
    using Groups = std::vector<std::vector<int>>;
    // Five items give three rows, the last holding one item without a filler. An empty list gives
    // no rows at all, not one empty row.
    EXPECT_EQ(RewardListPanelPod::Split2Column(std::vector<int>{0, 1, 2, 3, 4}), (Groups{{0, 1}, {2, 3}, {4}}));
    EXPECT_EQ(RewardListPanelPod::Split2Column(std::vector<int>{0, 1}), (Groups{{0, 1}}));
    EXPECT_TRUE(RewardListPanelPod::Split2Column(std::vector<int>{}).empty());
}

TEST(RewardTextTest, TheRemarkTakesTheWholeMinutesAndStrayBracesStayAsWritten) {
    struct Case {
        const char* remark;
        int seconds;
        const char* shown;
    };
    // Seconds are divided by 60 and the rest dropped: 90 gives 1 and 59 gives 0. Each {0} is
    // replaced, a format after the colon has no effect, and doubled braces become single ones, so
    // {{0}} shows as {0}. A text with a broken or unknown placeholder comes back unchanged, even
    // when its index is too large for an integer, so a badly written remark can still be shown.
    for (const Case& c : {Case{"แสดงรหัส {0} นาที", 90, "แสดงรหัส 1 นาที"}, Case{"{0} นาที", 600, "10 นาที"},
                          Case{"ไม่มีตัวแทน", 600, "ไม่มีตัวแทน"}, Case{"{0}-{0}", 59, "0-0"},
                          Case{"{{0}} คือ {0}", 120, "{0} คือ 2"}, Case{"{0:00} นาที", 300, "5 นาที"},
                          Case{"วงเล็บ { ค้าง", 60, "วงเล็บ { ค้าง"}, Case{"ปิด } เดียว", 60, "ปิด } เดียว"},
                          Case{"{1} ไม่มี", 60, "{1} ไม่มี"}, Case{"{abc}", 60, "{abc}"}, Case{"{0", 60, "{0"},
                          Case{"{", 60, "{"}, Case{"{99999999999999999999}", 60, "{99999999999999999999}"}}) {
        EXPECT_EQ(RewardTextExtension::FormatRemark(c.remark, c.seconds), c.shown) << c.remark;
    }
    // The input mixes a stored backslash-n with a real line break. The first is converted and the
    // second is left alone.
    EXPECT_EQ(RewardTextExtension::LineBreaks("หนึ่ง\\nสอง\nสาม"), "หนึ่ง\nสอง\nสาม");
}

TEST(RewardTextTest, ThePeriodUsesEachDatesMonthAndTheBuddhistYear) {
    foundation::DateService dates;
    auto month = [&](const std::string& m) { return dates.GetThaiMonthAbbreviations(m); };
    // The year is written once, after the second date. The default is the Buddhist year, 2024 +
    // 543 = 2567, while the invariant culture passed below keeps 2024.
    EXPECT_EQ(RewardTextExtension::PeriodText(DateTimeExtension::MakeDateTime(2024, 1, 5),
                                              DateTimeExtension::MakeDateTime(2024, 2, 20), month),
              "05 ม.ค. - 20 ก.พ. 2567");
    EXPECT_EQ(RewardTextExtension::PeriodText(DateTimeExtension::MakeDateTime(2024, 1, 28),
                                              DateTimeExtension::MakeDateTime(2024, 2, 3), month,
                                              foundation::CultureDateFormat::InvariantCulture()),
              "28 ม.ค. - 03 ก.พ. 2024");
    EXPECT_EQ(RewardTextExtension::HistoryDateText(DateTimeExtension::MakeDateTime(2024, 1, 3, 14, 5), month),
              "14:05\n03 ม.ค. 2567");
    // The hour has no leading zero, 9:05, while minutes and days are padded to two digits.
    EXPECT_EQ(RewardTextExtension::HistoryDateText(DateTimeExtension::MakeDateTime(2024, 1, 3, 9, 5), month),
              "9:05\n03 ม.ค. 2567");
}

class CountdownTest : public PointsFixture {
protected:
    // Each test gets its own pod instead of the shared one from PodProvider, so no countdown
    // carries over from one test to the next.
    RewardRedeemCodePanelPod pod;
    // Moves time in steps of one second rather than in one jump, so that each tick falls due in
    // its own step.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) runtime->AdvanceMillis(1000);
    }
};

TEST_F(CountdownTest, CountsDownOncePerSecondAndEndsOnce) {
    auto countdown = pod.CountDownTime(59, 0);
    std::vector<int> seen;
    int ends = 0;
    countdown->CurrentTime.AsObservable().Subscribe([&](int s) { seen.push_back(s); });
    countdown->OnComplete.AsObservable().Subscribe([&](platform::rx::Unit) { ++ends; });
    // Subscribing delivers the current value at once, before time has moved, so 59 is already the
    // first entry.
    EXPECT_EQ(seen, std::vector<int>{59});
    Seconds(58);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_EQ(ends, 0);
    Seconds(1);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(pod.IsCountingDown());
    Seconds(5);
    // 60 values are the 59 received on subscribing and one for each second from 58 down to 0.
    EXPECT_EQ(seen.size(), 60u) << "no tick after the end";
    EXPECT_EQ(ends, 1);
}

TEST_F(CountdownTest, AZeroCountdownEndsAtTheFirstTick) {
    auto countdown = pod.CountDownTime(0, 0);
    int ends = 0;
    countdown->OnComplete.AsObservable().Subscribe([&](platform::rx::Unit) { ++ends; });
    // 900 ms lie before the first tick and 1100 ms after it. The end does not come inside
    // CountDownTime itself, so a caller still has time to subscribe to OnComplete even when the
    // countdown is zero.
    runtime->AdvanceMillis(900);
    EXPECT_EQ(ends, 0);
    runtime->AdvanceMillis(200);
    EXPECT_EQ(ends, 1);
}

TEST_F(CountdownTest, AReplacedOrStoppedCountdownNeverEndsLater) {
    auto first = pod.CountDownTime(3, 0);
    int firstEnds = 0;
    first->OnComplete.AsObservable().Subscribe([&](platform::rx::Unit) { ++firstEnds; });
    Seconds(1);
    auto second = pod.CountDownTime(10, 0);
    int secondEnds = 0;
    second->OnComplete.AsObservable().Subscribe([&](platform::rx::Unit) { ++secondEnds; });
    // The first countdown had 2 seconds left, so five more would have ended it if it were still
    // running. The second goes from 10 to 5 in the same time.
    Seconds(5);
    EXPECT_EQ(first->CurrentTime.Value(), 2) << "the replaced countdown stopped where it was";
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(second->CurrentTime.Value(), 5);
    pod.StopCountDown();
    // 20 seconds are well over the 5 that were left. Stopping keeps the last value and does not
    // count as completion.
    Seconds(20);
    EXPECT_EQ(second->CurrentTime.Value(), 5);
    EXPECT_EQ(secondEnds, 0);
}

} // namespace

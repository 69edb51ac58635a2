// The user's point history: its records, the week the suggestion engine asks for, and reads that
// fail on one malformed record.

#include "PointsFixture.h"

#include "foundation/dates/DateTimeExtension.h"
#include "foundation/providers/PodProvider.h"
#include "platform/backend/Timestamp.h"
#include "points/pointhistory/HistoryPointPod.h"

using foundation::DateTimeExtension;
using platform::backend::Timestamp;
using platform::backend::Value;

namespace {

// Takes the device's local wall time and stores it as universal time. The pod's list gives local
// times back, which is why the tests compare with plain MakeDateTime values.
Value Stamp(int y, unsigned m, unsigned d, int h, int min, int s) {
    auto local = DateTimeExtension::MakeDateTime(y, m, d, h, min, s);
    return Value(Timestamp::FromTimePoint(foundation::DeviceClock::ToUniversal(local)));
}

class HistoryPointTest : public PointsFixture {
protected:
    // Writes straight into the store, so the pod knows nothing of the record until the next
    // GetAllHistoryPointList. The type is a raw Value so that a test can store a name the pod
    // can't map.
    void Record(const std::string& uid, const std::string& id, Value stamp, Value type = Value("diaryMood")) {
        embedded->Store().Set("users/" + uid + "/userHistoryPoints/" + id,
                              {{"createTimestamp", stamp}, {"title", Value("บันทึกอารมณ์")}, {"point", Value(5)},
                               {"rewardPointType", type}});
    }
    points::HistoryPointPod& Pod() { return foundation::PodProvider::Instance().Get<points::HistoryPointPod>(); }
};

TEST_F(HistoryPointTest, TheWeekRunsFromSundayMidnightToSaturdayNightBothIncluded) {
    // "Now" is Wednesday 6 March 2024.
    const std::string uid = SignUp("week@example.com");
    EXPECT_TRUE(Pod().GetWeekHistoryPointList().empty()) << "nothing before the first read";
    // The ids sort in the same order as the times, so the positions checked below hold whether the
    // records come by id or by time.
    Record(uid, "a_before", Stamp(2024, 3, 2, 23, 59, 59));
    Record(uid, "b_sunday", Stamp(2024, 3, 3, 0, 0, 0));
    Record(uid, "c_saturday", Stamp(2024, 3, 9, 23, 59, 59));
    Record(uid, "d_after", Stamp(2024, 3, 10, 0, 0, 0));
    auto read = Await(Pod().GetAllHistoryPointList());
    ASSERT_FALSE(read.error) << MessageOf(read.error);
    ASSERT_EQ(read.value->size(), 4u);
    EXPECT_EQ(read.value->front().rewardPointType, points::RewardPointType::DiaryMood);
    // This call isn't awaited: it picks from the list that the read above loaded. Of the four
    // records, the two that lie one second outside the week drop out.
    auto week = Pod().GetWeekHistoryPointList();
    ASSERT_EQ(week.size(), 2u);
    EXPECT_EQ(week[0].createTimestamp, DateTimeExtension::MakeDateTime(2024, 3, 3));
    EXPECT_EQ(week[1].createTimestamp, DateTimeExtension::MakeDateTime(2024, 3, 9, 23, 59, 59));
}

TEST_F(HistoryPointTest, ARecordWithAnUnknownTypeFailsTheReadAndKeepsTheLastList) {
    const std::string uid = SignUp("broken@example.com");
    Record(uid, "good", Stamp(2024, 3, 4, 9, 0, 0));
    ASSERT_FALSE(Await(Pod().GetAllHistoryPointList()).error);
    // One bad record fails the whole read instead of being skipped. The list then still has the
    // one record of the first read, neither zero nor two.
    Record(uid, "bad", Stamp(2024, 3, 5, 9, 0, 0), Value("DiaryMood2"));
    EXPECT_TRUE(Await(Pod().GetAllHistoryPointList()).error);
    EXPECT_EQ(Pod().HistoryPointList().size(), 1u);
}

} // namespace

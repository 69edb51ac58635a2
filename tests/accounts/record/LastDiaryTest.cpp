/*
 * Checks that reading this month's diary list sets the pod's last entry to the newest one dated in
 * the current month, and clears it when the month has none. The entries go straight into the
 * user's diary collection, past the pod, so it learns of them only through the next
 * GetDiaryListThisMonth.
 */
#include "AccountsFixture.h"

#include "diary/entries/Diary.h"

namespace accounts::testing {
namespace {

using foundation::DateTimeExtension;

class LastDiaryTest : public AccountsFixture {
protected:
    void AddEntry(const std::string& uid, foundation::DateTime time, const std::string& emote) {
        diary::Diary entry("", uid, time, emote, "Family", "note");
        auto added = App().Documents().Collection("users/" + uid + "/diaryList").AddAsync(entry.ToMap(uid));
        added.Wait();
        ASSERT_TRUE(added.IsCompletedSuccessfully());
    }
};

TEST_F(LastDiaryTest, TheNewestEntryOfTheMonthOrNone) {
    const std::string uid = SignedInUser();   // 12 March 2024
    // A February value is planted first: without it, the check for no value would pass even if the
    // call changed nothing.
    Pod().LastDiary.SetValue(diary::Diary("old", uid, DateTimeExtension::MakeDateTime(2024, 2, 1), "Sad", "", ""));
    ASSERT_FALSE(Await(Pod().GetDiaryListThisMonth()).error);
    EXPECT_FALSE(Pod().LastDiary.Value().has_value()) << "no entry this month";

    AddEntry(uid, DateTimeExtension::MakeDateTime(2024, 2, 29, 23, 0), "Angry");   // last month
    AddEntry(uid, DateTimeExtension::MakeDateTime(2024, 3, 11, 9, 0), "Happy");
    AddEntry(uid, DateTimeExtension::MakeDateTime(2024, 3, 12, 8, 0), "Proud");
    ASSERT_FALSE(Await(Pod().GetDiaryListThisMonth()).error);
    ASSERT_TRUE(Pod().LastDiary.Value().has_value());
    EXPECT_EQ(Pod().LastDiary.Value()->emote, "Proud");
}

} // namespace
} // namespace accounts::testing

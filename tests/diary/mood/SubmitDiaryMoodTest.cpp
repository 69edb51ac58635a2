// Submitting an entry: LastDiary and the table only ever hold an entry the backend took, and a
// retry after the table refused it does not add it to the backend again; the three point
// questions count days.

#include "tests/accounts/AccountsFixture.h"

#include "diary/entries/DiaryRepository.h"
#include "diary/entries/DiaryTable.h"
#include "diary/mood/DiaryMoodPanelPod.h"
#include "foundation/database/DataBaseManager.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/QuerySnapshot.h"

namespace {

using foundation::DateTimeExtension;

// Signs in a user and prepares a complete entry, with time, mood, reason and note, so that a test
// can submit it straight away. The two pointers refer to objects held by the providers and are not
// owned here.
class SubmitDiaryMoodTest : public accounts::testing::AccountsFixture {
protected:
    void SetUp() override {
        uid = SignedInUser("submit@example.com");
        flow = &foundation::PodProvider::Instance().Get<diary::DiaryMoodPanelPod>();
        repository = &foundation::RepositoryProvider::Instance().Get<diary::DiaryRepository>();
        flow->CurrentTime.SetValue(DateTimeExtension::MakeDateTime(2024, 3, 12, 9, 7));
        flow->SetCurrentSelectEmoticon(diary::DiaryEmoticonState::Stress);
        flow->SetCurrentSelectReason("การเรียน");
        flow->SetCurrentNote("การบ้านเยอะ");
    }
    // Asks the document store directly, so the count does not depend on the repository under test.
    size_t BackendCount() {
        auto read = App().Documents().Collection("users/" + uid + "/diaryList").GetSnapshotAsync();
        read.Wait();
        return read.Result().Documents().size();
    }
    // Dereferences an optional, so it is meant for moments when the account's rows can be read.
    size_t TableCount() { return repository->Table().ReadAccountRows(uid)->size(); }

    std::string uid;
    diary::DiaryMoodPanelPod* flow = nullptr;
    diary::DiaryRepository* repository = nullptr;
};

} // namespace

TEST_F(SubmitDiaryMoodTest, ATableThatRefusesTheEntryLeavesLastDiaryAloneAndTheRetryAddsNothing) {
    foundation::LocalDatabase& db = foundation::DataBaseManager::Instance().DB();
    repository->Table().EnsureTable();
    // SQLite now refuses writes on this connection but still reads, so the backend add succeeds
    // and only the local insert fails.
    db.Execute("PRAGMA query_only = 1");
    accounts::testing::Outcome<platform::rx::Unit> refused = Await(flow->SubmitDiaryMood());
    db.Execute("PRAGMA query_only = 0");
    EXPECT_TRUE(refused.error);
    EXPECT_FALSE(Pod().LastDiary.Value()) << "set before the entry was stored";
    EXPECT_EQ(BackendCount(), 1u);

    // Nothing was changed since the refusal, so this is the same entry, and only its local row is
    // still missing.
    accounts::testing::Outcome<platform::rx::Unit> retried = Await(flow->SubmitDiaryMood());
    EXPECT_FALSE(retried.error) << Message(retried.error);
    EXPECT_EQ(BackendCount(), 1u) << "the retry added the entry again";
    EXPECT_EQ(TableCount(), 1u);
    ASSERT_TRUE(Pod().LastDiary.Value());
    EXPECT_EQ(Pod().LastDiary.Value()->emote, "Stress");
    EXPECT_EQ(Pod().LastDiary.Value()->time, flow->CurrentTime.Value());

    // Changing the note alone is enough to make it another entry.
    flow->SetCurrentNote("อีกเรื่องหนึ่ง");
    EXPECT_FALSE(Await(flow->SubmitDiaryMood()).error);
    EXPECT_EQ(BackendCount(), 2u) << "another entry is a new document";
}

// Days, not entries, fill a week or a month; a 30-day month needs 30 and a leap February 29.
TEST_F(SubmitDiaryMoodTest, ThePointQuestionsCountDays) {
    auto& table = repository->Table();
    int n = 0;
    auto add = [&](foundation::DateTime time) {
        table.InsertNew(diary::Diary("local-" + std::to_string(++n), uid, time, "Happy", "เพื่อน", ""));
    };
    const auto at = [](int y, unsigned m, unsigned d, int h = 12) { return DateTimeExtension::MakeDateTime(y, m, d, h); };
    // Seven entries would fill a week if entries were counted; they cover just one day.
    for (int h = 8; h < 15; ++h) add(at(2024, 4, 10, h)); // seven entries on Wednesday 10 April
    for (unsigned d = 1; d <= 30; ++d) add(at(2024, 6, d));
    // One day short of the leap February's 29, which is added only at the end.
    for (unsigned d = 1; d <= 28; ++d) add(at(2024, 2, d));
    // Exactly one calendar week, with no entry on either side of it.
    for (unsigned d = 14; d <= 20; ++d) add(at(2024, 1, d)); // Sunday 14 to Saturday 20 January
    // A day with a single entry counts as its first submission, while 10 April with seven does
    // not. 20 February lies in the week of the 18th to the 24th, which is full, but its month
    // still lacks the 29th.
    const struct {
        foundation::DateTime time;
        bool first, week, month;
    } cases[] = {
        {at(2024, 4, 10), false, false, false},
        {at(2024, 6, 15), true, true, true},
        {at(2024, 2, 20), true, true, false},
        {at(2024, 1, 17), true, true, false},
    };
    for (const auto& c : cases) {
        flow->CurrentTime.SetValue(c.time);
        EXPECT_EQ(Result(flow->IsDiaryFirstSubmitOfTheDay()), c.first) << DateTimeExtension::ToStorageText(c.time);
        EXPECT_EQ(Result(flow->IsSubmitDiaryFullWeek()), c.week) << DateTimeExtension::ToStorageText(c.time);
        EXPECT_EQ(Result(flow->IsSubmitDiaryFullMonth()), c.month) << DateTimeExtension::ToStorageText(c.time);
    }
    add(at(2024, 2, 29));
    // The questions are asked about the month of CurrentTime, so it is moved to the day just
    // added.
    flow->CurrentTime.SetValue(at(2024, 2, 29));
    EXPECT_TRUE(Result(flow->IsSubmitDiaryFullMonth())) << "all 29 days of February 2024";
}

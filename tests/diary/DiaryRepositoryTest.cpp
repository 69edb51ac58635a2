/*
 * Checks how DiaryRepository keeps the backend's diary entries and the local table in step. Tests
 * place entries or failures on the backend through the fixture, wait for a repository stream with
 * Await, then compare the emitted value or error with the rows stored locally. Together they cover
 * the monthly sync, reads by day and week, saving, and the reason list, which comes from a loader
 * passed to the repository.
 */
#include "DiaryFixture.h"

#include "foundation/ErrorObject.h"
#include "platform/rx/Factories.h"

#include <algorithm>

using diary::Diary;
using diary::DiaryRepository;

namespace {

class DiaryRepositoryTest : public DiaryFixture {};

// Keeps the input order, so comparing the ids also checks the sorting.
std::vector<std::string> Ids(const std::vector<Diary>& entries) {
    std::vector<std::string> ids;
    for (const Diary& entry : entries) {
        ids.push_back(entry.uid);
    }
    return ids;
}

// Returns the code of an ErrorObject, or -1 for another std::exception, with the text copied to
// message if given. error must hold an exception, since rethrowing a null pointer is undefined.
int ErrorCodeOf(std::exception_ptr error, std::string* message = nullptr) {
    try {
        std::rethrow_exception(error);
    } catch (const foundation::ErrorObject& e) {
        if (message)
            *message = e.what();
        return e.ErrorCode();
    } catch (const std::exception& e) {
        if (message)
            *message = e.what();
        return -1;
    }
}

} // namespace

// This month only (first day 00:00 to the last moment of the last day), newest first, each
// entry inserted once; a second sync adds nothing and keeps rows the table already had.
TEST_F(DiaryRepositoryTest, MonthSyncCopiesThisMonthOnceNewestFirst) {
    SetNow(At(2024, 2, 14, 10, 0));
    AddToBackend(At(2024, 1, 31, 23, 59, 59));                 // last month
    std::string first = AddToBackend(At(2024, 2, 1, 0, 0, 0)); // first moment
    std::string middle = AddToBackend(At(2024, 2, 14, 9, 30));
    std::string lastSecond = AddToBackend(At(2024, 2, 29, 23, 59, 59)); // one second before March
    // Half a second after the last whole second: this entry would be lost if the month's upper
    // bound were 23:59:59.
    std::string lastMoment = AddToBackend(At(2024, 2, 29, 23, 59, 59) + std::chrono::milliseconds(500));
    AddToBackend(At(2024, 3, 1, 0, 0, 0)); // next month
    repository->Table().EnsureTable();
    // Another account's row inside the same month: it must neither appear in the result nor be
    // removed.
    database->Insert(Diary("other-device", "someone-else", At(2024, 2, 2), "Sad", "r", "n"));

    auto synced = Await(repository->UpdateDiaryDataList());
    // The streamed text is evaluated only on failure, so ErrorCodeOf does not get a null error
    // here.
    ASSERT_FALSE(synced.error) << ErrorCodeOf(synced.error);
    EXPECT_EQ(Ids(*synced.value), (std::vector<std::string>{lastMoment, lastSecond, middle, first}));
    auto rows = LocalRows(userId);
    ASSERT_EQ(rows.size(), 4u);
    auto stored = std::find_if(rows.begin(), rows.end(), [&](const Diary& d) { return d.uid == middle; });
    ASSERT_NE(stored, rows.end());
    EXPECT_EQ(*stored, (Diary(middle, userId, At(2024, 2, 14, 9, 30), "Happy", "เรียน", "note")));

    auto again = Await(repository->UpdateDiaryDataList());
    ASSERT_FALSE(again.error);
    EXPECT_EQ(again.value->size(), 4u);
    EXPECT_EQ(LocalRows(userId).size(), 4u);
    EXPECT_EQ(LocalRows("someone-else").size(), 1u);
}

TEST_F(DiaryRepositoryTest, FailedOrCancelledBackendReadEndsTheStream) {
    SetNow(At(2024, 2, 14, 10, 0));
    // The fault's 14 reaches the subscriber as code 2014, its message unchanged.
    connection->Inner().Faults().Set("diaryList", {std::chrono::milliseconds(0), 14, "backend unavailable"});
    auto failed = Await(repository->UpdateDiaryDataList());
    std::string message;
    EXPECT_EQ(ErrorCodeOf(failed.error, &message), 2014);
    EXPECT_EQ(message, "backend unavailable");
    // Cleared so that the next error comes from the connection's flag and not from this fault.
    connection->Inner().Faults().ClearAll();

    connection->cancelDiary = true;
    auto cancelled = Await(repository->UpdateDiaryDataList());
    EXPECT_EQ(ErrorCodeOf(cancelled.error, &message), -1) << "a plain error, 9999 at the sink";
    EXPECT_EQ(message, "Cancel");
    // cancelDiary is still on, so the save's AddDocument is refused too, before a local row is
    // written.
    auto cancelledSave =
        Await(repository->SaveDiaryToDataBase(Diary("", userId, At(2024, 2, 14), "Sad", "r", "n")));
    EXPECT_EQ(ErrorCodeOf(cancelledSave.error, &message), -1);
    EXPECT_EQ(message, "Cancel");
    EXPECT_TRUE(LocalRows(userId).empty()) << "nothing is written locally when the backend add fails";
}

// An empty span reads the backend month once and keeps it; later reads of it stay local even
// when the backend is down, and the read keeps only the asked day.
TEST_F(DiaryRepositoryTest, EmptyDayFetchesTheMonthThenStaysLocal) {
    std::string morning = AddToBackend(At(2024, 5, 10, 8, 0));
    std::string night = AddToBackend(At(2024, 5, 10, 23, 59, 59));
    AddToBackend(At(2024, 5, 11, 9, 0));
    auto first = Await(repository->GetDiaryDataListByDay(At(2024, 5, 10, 12, 0)));
    ASSERT_FALSE(first.error);
    EXPECT_EQ(Ids(*first.value), (std::vector<std::string>{night, morning}));
    // Two entries were returned but three stored: the 11 May one came with the month's fetch.
    EXPECT_EQ(LocalRows(userId).size(), 3u);

    // From here a diary read on the backend would fail, so a good week result has to come from the
    // local rows.
    connection->Inner().Faults().Set("diaryList", {std::chrono::milliseconds(0), 14, "down"});
    auto week = Await(repository->GetDiaryDataListByWeek(At(2024, 5, 10))); // Sunday 5 to Saturday 11 May
    ASSERT_FALSE(week.error);
    EXPECT_EQ(week.value->size(), 3u);
    EXPECT_EQ(week.value->front().time, At(2024, 5, 11, 9, 0));
}

TEST_F(DiaryRepositoryTest, SaveAddsTheDocumentThenTheRow) {
    Diary entry("", userId, At(2024, 6, 1, 7, 15), "Stress", "การเรียน", "สอบพรุ่งนี้");
    auto saved = Await(repository->SaveDiaryToDataBase(entry));
    ASSERT_FALSE(saved.error) << ErrorCodeOf(saved.error);
    auto rows = LocalRows(userId);
    ASSERT_EQ(rows.size(), 1u);
    // The entry was saved without an id; the row carries the one its backend document got, which
    // the path below relies on.
    EXPECT_FALSE(rows[0].uid.empty());
    auto document = App()
                        .Documents()
                        .Document(diary::DiaryService::CollectionPath(userId) + "/" + rows[0].uid)
                        .GetSnapshotAsync();
    document.Wait();
    const auto& fields = document.Result().Fields();
    // The document's uid field holds the account id, while Diary::uid is the document's own id.
    EXPECT_EQ(fields.at("uid").AsString(), userId);
    EXPECT_EQ(fields.at("emote").AsString(), "Stress");
    EXPECT_EQ(Diary(fields, rows[0].uid), rows[0]);
    EXPECT_EQ(repository->GetThaiMonthAbbreviations("13"), "ม.ค.");
}

// The reason list is parsed from its asset once and then held.
TEST_F(DiaryRepositoryTest, ReasonListLoadsOnceAndIsHeld) {
    int loads = 0;
    // This loader supplies the asset text and counts its calls through a reference, so loads must
    // outlive withAsset.
    DiaryRepository withAsset(*database, *users, [&loads](const std::string& key) {
        ++loads;
        EXPECT_EQ(key, "diary_note_cell_list");
        return platform::rx::Return(std::string(
            R"({"diaryNoteCellDataList": [{"name": "ครอบครัว", "spritePath": "family_note_icon"}, {"name": "เพื่อน"}]})"));
    });
    auto first = Await(withAsset.GetNoteCatergorie());
    auto second = Await(withAsset.GetNoteCatergorie());
    ASSERT_TRUE(first.value && second.value);
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(second.value->diaryNoteCellDataList.size(), 2u);
    EXPECT_EQ(second.value->diaryNoteCellDataList[0],
              (diary::DiaryNoteCellData{"ครอบครัว", "family_note_icon"}));
    // The second cell has no spritePath in the JSON and reads as an empty string.
    EXPECT_EQ(second.value->diaryNoteCellDataList[1].spritePath, "");
}

/*
 * Drives a DiaryRepository against a backend double and a real local database, checking which of
 * the two answers each read and what is left in the table afterwards. A test usually puts
 * documents in the backend, awaits a repository stream, then compares the returned ids with the
 * rows stored for the account. Backend trouble comes in two forms: a fault set on the list call,
 * which carries an error code, and the connection's cancel flag, which does not. Several tests
 * fill the table first and then take the backend away, so the order of those steps is what gives
 * the later assertions their meaning.
 */
#include "DiaryFixture.h"

#include "foundation/errors/ErrorObject.h"
#include "platform/rx/Factories.h"

#include <algorithm>

using diary::Diary;
using diary::DiaryRepository;

namespace {

class DiaryRepositoryTest : public DiaryFixture {};

std::vector<std::string> Ids(const std::vector<Diary>& entries) {
    std::vector<std::string> ids;
    for (const Diary& entry : entries) {
        ids.push_back(entry.uid);
    }
    return ids;
}

// Rethrows the stored exception to reach its type, giving the ErrorObject's own code or -1 for
// another standard exception. The pointer must not be null, since rethrowing a null one is
// undefined; the calls streamed after ASSERT_FALSE run only when that assertion has failed, so
// there the error is set.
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
    // Half a second past 23:59:59 is still February, so a span that ended at the last whole second
    // would lose this entry.
    std::string lastMoment = AddToBackend(At(2024, 2, 29, 23, 59, 59) + std::chrono::milliseconds(500));
    AddToBackend(At(2024, 3, 1, 0, 0, 0)); // next month
    repository->Table().EnsureTable();
    // A row of another account inside the same month: it must not show up in the result and must
    // still be there after both syncs.
    database->Insert(Diary("other-device", "someone-else", At(2024, 2, 2), "Sad", "r", "n"));

    auto synced = Await(repository->UpdateDiaryDataList());
    ASSERT_FALSE(synced.error) << ErrorCodeOf(synced.error);
    // Only the four February entries come back, the one at 23:59:59.5 ahead of the one at
    // 23:59:59.
    EXPECT_EQ(Ids(*synced.value), (std::vector<std::string>{lastMoment, lastSecond, middle, first}));
    auto rows = LocalRows(userId);
    ASSERT_EQ(rows.size(), 4u);
    auto stored = std::find_if(rows.begin(), rows.end(), [&](const Diary& d) { return d.uid == middle; });
    ASSERT_NE(stored, rows.end());
    EXPECT_EQ(*stored, (Diary(middle, userId, At(2024, 2, 14, 9, 30), "Happy", "เรียน", "note")));

    auto again = Await(repository->UpdateDiaryDataList());
    ASSERT_FALSE(again.error);
    // The stream gives the whole month again, not just what was newly inserted, while the table
    // stays at four rows.
    EXPECT_EQ(again.value->size(), 4u);
    EXPECT_EQ(LocalRows(userId).size(), 4u);
    EXPECT_EQ(LocalRows("someone-else").size(), 1u);
}

TEST_F(DiaryRepositoryTest, FailedOrCancelledBackendReadEndsTheStream) {
    SetNow(At(2024, 2, 14, 10, 0));
    // The fault's code 14 reaches the caller as 2014, with its message unchanged.
    connection->Inner().Faults().Set("diaryList", {std::chrono::milliseconds(0), 14, "backend unavailable"});
    auto failed = Await(repository->UpdateDiaryDataList());
    std::string message;
    EXPECT_EQ(ErrorCodeOf(failed.error, &message), 2014);
    EXPECT_EQ(message, "backend unavailable");
    // Cleared so that the next failure can come only from the cancel flag.
    connection->Inner().Faults().ClearAll();

    connection->cancelDiary = true;
    auto cancelled = Await(repository->UpdateDiaryDataList());
    EXPECT_EQ(ErrorCodeOf(cancelled.error, &message), -1) << "a plain error, 9999 at the sink";
    EXPECT_EQ(message, "Cancel");
    // The same flag also stops a save, whose backend add comes before the local insert.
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
    // Two entries were returned but three rows are stored: the fetch kept all of May, the entry of
    // 11 May included.
    EXPECT_EQ(LocalRows(userId).size(), 3u);

    // With the list call failing, the week's three entries can come only from the rows stored by
    // the first read.
    connection->Inner().Faults().Set("diaryList", {std::chrono::milliseconds(0), 14, "down"});
    auto week = Await(repository->GetDiaryDataListByWeek(At(2024, 5, 10))); // Sunday 5 to Saturday 11 May
    ASSERT_FALSE(week.error);
    EXPECT_EQ(week.value->size(), 3u);
    EXPECT_EQ(week.value->front().time, At(2024, 5, 11, 9, 0));
}

TEST_F(DiaryRepositoryTest, SaveAddsTheDocumentThenTheRow) {
    // The uid is left empty because the entry gets its id from the backend document.
    Diary entry("", userId, At(2024, 6, 1, 7, 15), "Stress", "การเรียน", "สอบพรุ่งนี้");
    auto saved = Await(repository->SaveDiaryToDataBase(entry));
    ASSERT_FALSE(saved.error) << ErrorCodeOf(saved.error);
    auto rows = LocalRows(userId);
    ASSERT_EQ(rows.size(), 1u);
    // The row carries the id of the new document, which is why it can complete the document's path
    // below.
    EXPECT_FALSE(rows[0].uid.empty());
    auto document = App()
                        .Documents()
                        .Document(diary::DiaryService::CollectionPath(userId) + "/" + rows[0].uid)
                        .GetSnapshotAsync();
    document.Wait();
    const auto& fields = document.Result().Fields();
    // In the document the field named uid holds the account's id; the entry's own id is the
    // document's name and has to be passed separately when a Diary is built from the fields.
    EXPECT_EQ(fields.at("uid").AsString(), userId);
    EXPECT_EQ(fields.at("emote").AsString(), "Stress");
    // Reading the document back must give exactly the stored row, time and Thai texts included.
    EXPECT_EQ(Diary(fields, rows[0].uid), rows[0]);
    // Month 13 wraps round to January's abbreviation.
    EXPECT_EQ(repository->GetThaiMonthAbbreviations("13"), "ม.ค.");
}

// A month whose update could not insert an entry is asked of the backend although the table
// holds part of it, until an update inserts everything; other months stay local.
TEST_F(DiaryRepositoryTest, AMonthAnUpdateCouldNotFillIsAskedOfTheBackendUntilFilled) {
    SetNow(At(2024, 3, 15, 10, 0));
    const std::string held = AddToBackend(At(2024, 3, 5, 9, 0));
    const std::string skipped = AddToBackend(At(2024, 3, 10, 9, 0));
    repository->Table().EnsureTable();
    // Already in the table, so the update has just one March entry left to insert.
    database->Insert(Diary(held, userId, At(2024, 3, 5, 9, 0), "Happy", "r", "n"));
    // This entry exists only in the table, so a February read that returns it was answered
    // locally.
    database->Insert(Diary("feb", userId, At(2024, 2, 5, 9, 0), "Sad", "r", "n"));
    {
        // Another connection holds the write lock: the insert and the repair's rename are refused.
        auto writer = foundation::LocalDatabase::Open(data.path / "local.db");
        // IMMEDIATE takes SQLite's write lock at once instead of at the first write; other
        // connections can still read, so the update sees the held row but cannot add the missing
        // one.
        writer->Execute("BEGIN IMMEDIATE");
        auto update = Await(repository->UpdateDiaryDataList());
        ASSERT_FALSE(update.error);
        // The caller still gets both entries: a refused insert neither fails the stream nor
        // shortens its list.
        EXPECT_EQ(update.value->size(), 2u);
        writer->Execute("COMMIT");
    }
    ASSERT_EQ(LocalRows(userId).size(), 2u) << "the entry was skipped";
    LogCapture log;

    // The table already holds the 5 March entry, so a read that trusted any non-empty span would
    // return that one alone.
    auto march = Await(repository->GetDiaryDataListByMonth(At(2024, 3, 1)));
    ASSERT_FALSE(march.error);
    EXPECT_EQ(Ids(*march.value), (std::vector<std::string>{skipped, held}));
    // The March entry that was skipped is now stored beside the held one and the February one.
    EXPECT_EQ(LocalRows(userId).size(), 3u);

    connection->cancelDiary = true;
    // 10 March 2024 is a Sunday, so this week runs to Saturday 16 March and leaves out the entry
    // of the 5th.
    auto again = Await(repository->GetDiaryDataListByWeek(At(2024, 3, 10)));
    ASSERT_FALSE(again.error);
    EXPECT_EQ(Ids(*again.value), std::vector<std::string>{skipped});
    auto february = Await(repository->GetDiaryDataListByMonth(At(2024, 2, 1)));
    ASSERT_FALSE(february.error);
    EXPECT_EQ(Ids(*february.value), std::vector<std::string>{"feb"});
    // A read that asks the backend and fails logs this text, so a count of zero shows that neither
    // read asked.
    EXPECT_EQ(log.Count("answering from the table"), 0u) << "both answered locally, the backend unasked";
}

// Rows a repair kept aside may be of any month, so every month is asked of the backend until an
// update fills it; without the backend such a read answers from the table.
TEST_F(DiaryRepositoryTest, RowsARepairKeptAsideSendEveryMonthToTheBackendUntilFilled) {
    SetNow(At(2024, 3, 15, 10, 0));
    const std::string early = AddToBackend(At(2024, 2, 5, 9, 0));
    // Only the backend has this entry; whether it appears tells a backend answer from a table
    // answer.
    const std::string late = AddToBackend(At(2024, 2, 20, 9, 0));
    const std::string march = AddToBackend(At(2024, 3, 10, 9, 0));
    repository->Table().EnsureTable();
    database->Insert(Diary(early, userId, At(2024, 2, 5, 9, 0), "Happy", "r", "n"));
    database->Insert(Diary("bad", userId, At(2024, 1, 5, 9, 0), "Sad", "r", "n"));
    // The text cannot be parsed as a time, so reading the account's rows fails even though the
    // update is about March.
    database->Execute("UPDATE Diary SET time = 'not a time' WHERE uid = 'bad'");
    LogCapture log;

    // Reading the account's rows fails on the bad row: the repair keeps it aside.
    auto update = Await(repository->UpdateDiaryDataList());
    ASSERT_FALSE(update.error);
    ASSERT_EQ(log.Count("they stay in Diary_aside_1"), 1u);

    connection->Inner().Faults().Set("diaryList", {std::chrono::milliseconds(0), 14, "down"});
    auto offline = Await(repository->GetDiaryDataListByMonth(At(2024, 2, 1)));
    ASSERT_FALSE(offline.error);
    // The answer is incomplete, since the entry of 20 February is unknown to the table, but the
    // stream does not fail.
    EXPECT_EQ(Ids(*offline.value), std::vector<std::string>{early});
    EXPECT_EQ(log.Count("answering from the table"), 1u);
    auto thisMonth = Await(repository->GetDiaryDataListByMonth(At(2024, 3, 1)));
    ASSERT_FALSE(thisMonth.error);
    EXPECT_EQ(Ids(*thisMonth.value), std::vector<std::string>{march}) << "the update filled this month";
    // Still one, the February read's: March was answered locally without trying the backend.
    EXPECT_EQ(log.Count("answering from the table"), 1u);
    // Must precede the next read, which would otherwise fall back to the table and leave February
    // unfilled.
    connection->Inner().Faults().ClearAll();

    auto online = Await(repository->GetDiaryDataListByMonth(At(2024, 2, 1)));
    ASSERT_FALSE(online.error);
    EXPECT_EQ(Ids(*online.value), (std::vector<std::string>{late, early}));
    // A successful backend read has now filled February, so cancelling the backend must no longer
    // matter.
    connection->cancelDiary = true;
    auto local = Await(repository->GetDiaryDataListByMonth(At(2024, 2, 1)));
    ASSERT_FALSE(local.error) << "filled, so local again";
    EXPECT_EQ(Ids(*local.value), (std::vector<std::string>{late, early}));
}

// The reason list is parsed from its asset once and then held.
TEST_F(DiaryRepositoryTest, ReasonListLoadsOnceAndIsHeld) {
    int loads = 0;
    // The loader counts its calls, so the second request shows whether the parsed list was reused.
    DiaryRepository withAsset(*database, SignedInUser(), [&loads](const std::string& key) {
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
    // The second item has no spritePath in the asset, and a missing one reads as empty text.
    EXPECT_EQ(second.value->diaryNoteCellDataList[1].spritePath, "");
}

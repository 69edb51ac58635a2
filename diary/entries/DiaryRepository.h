#pragma once

#include "diary/entries/Diary.h"
#include "diary/entries/DiaryNoteCellDataList.h"
#include "diary/entries/DiarySpan.h"
#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace foundation {
class DataBaseManager;
class DateService;
class LocalDatabase;
} // namespace foundation

namespace diary {

class DiaryService;
class DiaryTable;

// Every read and write of diary entries. Reads answer from the local table Diary when it holds
// anything for the asked span and fall back to the backend month (or period) otherwise, keeping
// what the backend returns; a new entry goes to the backend first, then into the table. A month
// the table is known to lack entries of (an update could not insert one, or a repair kept rows
// aside) is read from the backend until an update of it inserts everything; this is remembered
// for the run only. Every stream delivers on the main thread; table work runs on the main thread
// only. The account id of a read is the one the user-id source answers when the operation is
// called.
class DiaryRepository : public foundation::RepositoryProviderComponent {
public:
    using TimePoint = Diary::TimePoint;
    using DiaryList = std::vector<Diary>;

    // Loads a built-in text asset by key (the reason list).
    using TextAssetLoader = std::function<platform::rx::Observable<std::string>(const std::string& key)>;

    // The signed-in account's id, or empty when nobody is signed in.
    using UserIdSource = std::function<std::string()>;

    // The accounts layer sits above the diary: it tells the diary, once at start-up, where the
    // signed-in account's id comes from. Until then every read runs for no account.
    static void SetSignedInUserSource(UserIdSource source);

    // For the provider: DataBaseManager::Instance() and the signed-in user source. The holder
    // and its database are first asked for when the table is first used, so a holder not made
    // yet or a file that failed to open fails the diary streams instead of the construction.
    DiaryRepository();
    DiaryRepository(foundation::DataBaseManager& dataBase, UserIdSource userId);
    // The database directly (tests, tools); the services come from FirebaseManager as above.
    DiaryRepository(foundation::LocalDatabase& database, UserIdSource userId, TextAssetLoader textAssetLoader = {});
    ~DiaryRepository() override;

    // The backend add, then the local insert (keeping the table's other rows when it fails).
    platform::rx::Observable<platform::rx::Unit> SaveDiaryToDataBase(Diary diary);
    // The same, yielding the entry with its document id. An entry the backend took but the table
    // refused is remembered for the run: saving the same entry again (a retry) only inserts it
    // into the table, so the backend never holds it twice.
    platform::rx::Observable<Diary> SaveDiary(Diary diary);

    // Local-first reads, newest first.
    platform::rx::Observable<DiaryList> GetDiaryDataListByDay(TimePoint date);
    platform::rx::Observable<DiaryList> GetDiaryDataListByWeek(TimePoint date);
    platform::rx::Observable<DiaryList> GetDiaryDataListByMonth(TimePoint date);
    platform::rx::Observable<DiaryList> GetDiaryDataListByPeriod(TimePoint start, TimePoint end);
    // The local day read alone: no backend fallback, table order.
    platform::rx::Observable<DiaryList> GetDiaryFromDBByDay(TimePoint date);

    // The backend entries of the current month, newest first; those missing locally are inserted
    // before the list is delivered.
    platform::rx::Observable<DiaryList> UpdateDiaryDataList();

    // The reason categories, loaded once from the built-in asset and held for the run.
    platform::rx::Observable<DiaryNoteCellDataList> GetNoteCatergorie();

    platform::rx::Observable<TimePoint> GetToday();
    // "1" to "12"; any other text, or none, gives January's name.
    std::string GetThaiMonth(const std::optional<std::string>& month) const;
    std::string GetThaiMonthAbbreviations(const std::optional<std::string>& month) const;

    void Ping() override {}

    // The local table, for the statistics of what it holds and for tests; made on first use.
    // Throws (std::logic_error) when the local database is not open.
    DiaryTable& Table();

private:
    DiaryRepository(UserIdSource userId, TextAssetLoader textAssetLoader);

    // The local read of span; when it finds nothing or span touches a short month, the backend
    // read (which covers backendSpan), the table update and keep, with the local rows of span
    // that backendSpan does not cover.
    platform::rx::Observable<DiaryList>
    ReadLocalFirst(const std::string& userId, DiarySpan span, DiarySpan backendSpan,
                   std::function<platform::rx::Observable<DiaryList>()> backendRead,
                   std::function<bool(const Diary&)> keep);
    // Inserts the backend entries the account's rows lack and hands the list back unchanged. The
    // list is the whole of covered: its months count as complete again when nothing was refused.
    DiaryList UpdateDiaryDatabase(const std::string& userId, const DiaryList& backendList, DiarySpan covered);
    bool TouchesShortMonth(const DiarySpan& span);
    // A repair that kept rows aside makes every month short until an update of it completes it.
    void NoteRowsLeftAside();
    std::string CurrentUserId() const;

    UserIdSource userId;
    foundation::DataBaseManager* dataBaseManager = nullptr;
    std::unique_ptr<DiaryTable> table;
    std::unique_ptr<foundation::DateService> dateService;
    std::unique_ptr<DiaryService> diaryService;
    TextAssetLoader textAssetLoader;
    std::optional<DiaryNoteCellDataList> noteCellDataList;
    // In the backend, not yet in the table.
    std::optional<Diary> unstored;
    // Months by their first moment.
    std::set<TimePoint> shortMonths;
    bool everyMonthShort = false;
    std::set<TimePoint> completeMonths; // while everyMonthShort
};

} // namespace diary

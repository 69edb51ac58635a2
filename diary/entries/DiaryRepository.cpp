/*
 * Serves diary entries from the local table first and turns to the backend when the table has
 * nothing for the span or is known to lack rows there. Backend answers are copied into the table,
 * and the repository remembers which months could not be copied in full, so later reads of them
 * ask the backend again. Saves run the other way: backend first, then table. Most work sits inside
 * Defer, so it runs at each subscription, while the account id is taken when the method is called.
 */
#include "diary/entries/DiaryRepository.h"

#include "diary/entries/DiaryService.h"
#include "diary/entries/DiaryTable.h"
#include "foundation/database/DataBaseManager.h"
#include "foundation/dates/DateService.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/TextAsset.h"
#include "platform/runtime/Log.h"
#include "platform/rx/ErrorLog.h"
#include "platform/rx/Factories.h"

#include <unordered_set>

namespace diary {

namespace {
using platform::runtime::Log;
using platform::rx::Observable;

// Built-in text assets come from the resource manager's catalogue.
Observable<std::string> LoadTextAsset(const std::string& key) {
    return foundation::ResourceManager::Instance().LoadObservable<foundation::TextAsset>(key).Select(
        [](const foundation::TextAsset& asset) { return asset.text; });
}

// The months span touches, in order.
std::vector<DiarySpan> MonthsOf(const DiarySpan& span) {
    std::vector<DiarySpan> months;
    // One microsecond past a month's upper bound falls in the next month, which moves the loop on.
    // A span from 30 January to 2 February gives January and February, both as whole months.
    for (DiarySpan month = DiarySpan::Month(span.lower); month.lower <= span.upper;
         month = DiarySpan::Month(month.upper + std::chrono::microseconds(1))) {
        months.push_back(month);
    }
    return months;
}

std::string SpanText(const DiarySpan& span) {
    return foundation::DateTimeExtension::ToStorageText(span.lower) + " : " +
           foundation::DateTimeExtension::ToStorageText(span.upper);
}
} // namespace

static DiaryRepository::UserIdSource& SignedInUserSource() {
    // One source shared by every repository made with the default constructor; it is empty until
    // SetSignedInUserSource is called.
    static DiaryRepository::UserIdSource source;
    return source;
}

void DiaryRepository::SetSignedInUserSource(UserIdSource source) {
    SignedInUserSource() = std::move(source);
}

DiaryRepository::DiaryRepository()
    : DiaryRepository(
          [] {
              // Looked up at each call, so a repository made before the source was set still picks
              // it up, and a change of account is seen. With no source the id is empty.
              const UserIdSource& source = SignedInUserSource();
              return source ? source() : std::string();
          },
          {}) {}

DiaryRepository::DiaryRepository(foundation::DataBaseManager& dataBase, UserIdSource userId)
    : DiaryRepository(std::move(userId), {}) {
    // Just the holder's address is kept; its database is asked for when Table() first needs it, so
    // the holder must outlive the repository.
    dataBaseManager = &dataBase;
}

DiaryRepository::DiaryRepository(foundation::LocalDatabase& database, UserIdSource userId,
                                 TextAssetLoader textAssetLoader)
    : DiaryRepository(std::move(userId), std::move(textAssetLoader)) {
    // Here the table exists from the start, so Table() does not consult a DataBaseManager.
    table = std::make_unique<DiaryTable>(database);
}

DiaryRepository::DiaryRepository(UserIdSource userId, TextAssetLoader textAssetLoader)
    : userId(std::move(userId)), dateService(std::make_unique<foundation::DateService>()),
      diaryService(std::make_unique<DiaryService>()),
      textAssetLoader(textAssetLoader ? std::move(textAssetLoader) : TextAssetLoader(LoadTextAsset)) {}

DiaryRepository::~DiaryRepository() = default;

DiaryTable& DiaryRepository::Table() {
    if (!table) {
        // The holder is asked for only now, so a rule or pod made before the database exists
        // stands; a missing or unopened database throws here, inside the stream that needed it.
        foundation::DataBaseManager& manager = dataBaseManager ? *dataBaseManager : foundation::DataBaseManager::Instance();
        table = std::make_unique<DiaryTable>(manager.DB());
    }
    return *table;
}

std::string DiaryRepository::CurrentUserId() const {
    return userId ? userId() : std::string();
}

platform::rx::Observable<platform::rx::Unit> DiaryRepository::SaveDiaryToDataBase(Diary diary) {
    return SaveDiary(std::move(diary)).AsUnit();
}

platform::rx::Observable<Diary> DiaryRepository::SaveDiary(Diary diary) {
    // The check against unstored happens at subscription, so subscribing again after a failure
    // sees the entry that the failed attempt left behind.
    return platform::rx::Defer<Diary>([this, diary] {
        // An entry that reached the backend but not the table is not sent again: its saved copy,
        // with the document id, goes straight to the insert. Without this, each repeat would
        // create another backend document.
        Observable<Diary> added = unstored && unstored->IsSameEntry(diary)
                                      ? platform::rx::Return(*unstored)
                                      : diaryService->SaveDiary(diary).ObserveOnMainThread();
        return added.Select([this](const Diary& saved) {
            try {
                Table().InsertNew(saved);
            } catch (...) {
                // Keeps the backend's copy for the next attempt and passes the error on, so the
                // caller still learns that the save did not finish.
                unstored = saved;
                throw;
            }
            unstored.reset();
            return saved;
        });
    });
}

platform::rx::Observable<DiaryRepository::DiaryList>
DiaryRepository::ReadLocalFirst(const std::string& userId, DiarySpan span, DiarySpan backendSpan,
                                std::function<Observable<DiaryList>()> backendRead,
                                std::function<bool(const Diary&)> keep) {
    // There are three outcomes. Local rows in months not known to be short are the answer, with no
    // backend call. No local rows: the backend answers, and its failure reaches the subscriber.
    // Local rows in a short month: the backend is asked, and the local rows stand in if it fails.
    return platform::rx::Defer<DiaryList>([this, userId, span, backendSpan, backendRead, keep] {
        Table().EnsureTable();
        DiaryList local = Table().ReadRange(userId, span.lower, span.upper);
        // A non-empty result alone is not proof that the span is complete, hence the second test.
        if (!local.empty() && !TouchesShortMonth(span)) {
            DiarySpan::SortNewestFirst(local);
            return platform::rx::Return(std::move(local));
        }
        Observable<DiaryList> fromBackend = backendRead().ObserveOnMainThread().Select(
            [this, userId, backendSpan, keep, local](const DiaryList& backendList) {
                DiaryList kept;
                // backendSpan may be wider than the span asked for: everything goes into the
                // table, then keep narrows the answer to what the caller wanted.
                for (const Diary& entry : UpdateDiaryDatabase(userId, backendList, backendSpan)) {
                    if (keep(entry)) {
                        kept.push_back(entry);
                    }
                }
                // A week reaches past the backend's month: the table answers for the rest.
                bool beyond = false;
                // For a week from 29 January to 4 February asked for by a February date, the
                // backend read covers February, and the rows of 29 to 31 January come from the
                // table. Rows inside backendSpan are skipped, since the backend's list already
                // stands for them.
                for (const Diary& row : local) {
                    if (!backendSpan.Contains(row.time)) {
                        kept.push_back(row);
                        beyond = true;
                    }
                }
                // Sorting is needed only after rows from both sources were mixed; otherwise the
                // backend's order is kept.
                if (beyond) {
                    DiarySpan::SortNewestFirst(kept);
                }
                return kept;
            });
        if (local.empty()) {
            return fromBackend;
        }
        // Only a month known to be short led here: without the backend, what the table has.
        DiarySpan::SortNewestFirst(local);
        return fromBackend.Catch([local](std::exception_ptr error) {
            Log::Error("Diary: the backend read of a short month failed, answering from the table: " +
                       platform::rx::ErrorMessage(error));
            return platform::rx::Return(local);
        });
    });
}

platform::rx::Observable<DiaryRepository::DiaryList> DiaryRepository::GetDiaryDataListByDay(TimePoint date) {
    // Taken once here, so the table and the backend are asked about the same account even if the
    // sign-in changes before the subscription.
    const std::string userId = CurrentUserId();
    // A missing day fetches its whole month, so later reads of other days in that month can be
    // answered from the table.
    return ReadLocalFirst(
        userId, DiarySpan::Day(date), DiarySpan::Month(date),
        [this, userId, date] { return diaryService->GetDiaryByMonthList(userId, date); },
        [date](const Diary& entry) { return foundation::DateTimeExtension::IsSameDate(entry.time, date); });
}

platform::rx::Observable<DiaryRepository::DiaryList> DiaryRepository::GetDiaryDataListByWeek(TimePoint date) {
    const std::string userId = CurrentUserId();
    DiarySpan week = DiarySpan::Week(date);
    Log::Info(SpanText(week));
    // The backend is asked for the month of date, not for the week, so a week crossing a month's
    // end depends on the table for the other month.
    return ReadLocalFirst(
        userId, week, DiarySpan::Month(date),
        [this, userId, date] { return diaryService->GetDiaryByMonthList(userId, date); },
        [week](const Diary& entry) { return week.Contains(entry.time); });
}

platform::rx::Observable<DiaryRepository::DiaryList>
DiaryRepository::GetDiaryDataListByMonth(TimePoint date) {
    const std::string userId = CurrentUserId();
    DiarySpan month = DiarySpan::Month(date);
    Log::Info(SpanText(month));
    // Both spans are the same month, so nothing needs narrowing and no row lies beyond the
    // backend's answer.
    return ReadLocalFirst(
        userId, month, month, [this, userId, date] { return diaryService->GetDiaryByMonthList(userId, date); },
        [](const Diary&) { return true; });
}

platform::rx::Observable<DiaryRepository::DiaryList>
DiaryRepository::GetDiaryDataListByPeriod(TimePoint start, TimePoint end) {
    const std::string userId = CurrentUserId();
    DiarySpan period = DiarySpan::Period(start, end);
    // The backend is asked for exactly this period; UpdateDiaryDatabase can therefore mark as
    // complete just the months lying wholly inside it.
    return ReadLocalFirst(
        userId, period, period,
        [this, userId, start, end] { return diaryService->GetDiaryByPeriodList(userId, start, end); },
        [start, end](const Diary& entry) { return start <= entry.time && entry.time <= end; });
}

platform::rx::Observable<DiaryRepository::DiaryList> DiaryRepository::GetDiaryFromDBByDay(TimePoint date) {
    const std::string userId = CurrentUserId();
    // Does not ask the backend, even when the table is empty or short; such a day simply gives
    // what is there.
    return platform::rx::Defer<DiaryList>([this, userId, date] {
        Table().EnsureTable();
        DiarySpan day = DiarySpan::Day(date);
        return platform::rx::Return(Table().ReadRange(userId, day.lower, day.upper));
    });
}

platform::rx::Observable<DiaryRepository::DiaryList> DiaryRepository::UpdateDiaryDataList() {
    const std::string userId = CurrentUserId();
    return platform::rx::Defer<DiaryList>([this, userId] {
        // One reading of the clock serves both the query and the span marked as covered, so they
        // name the same month even if midnight at a month's end passes during the read.
        const TimePoint now = foundation::DeviceClock::Now();
        return diaryService->GetDiaryByMonthList(userId, now)
            .ObserveOnMainThread()
            .Select([this, userId, now](const DiaryList& backendList) {
                return UpdateDiaryDatabase(userId, backendList, DiarySpan::Month(now));
            });
    });
}

// Copies entries the table lacks and records how well each month is now held. The return value is
// the backend's list unchanged, including entries the table already had or refused, so callers
// still see them all.
DiaryRepository::DiaryList DiaryRepository::UpdateDiaryDatabase(const std::string& userId,
                                                                const DiaryList& backendList, DiarySpan covered) {
    Table().EnsureTable();
    std::optional<DiaryList> rows = Table().ReadAccountRows(userId);
    std::unordered_set<std::string> held;
    if (rows) {
        for (const Diary& row : *rows) {
            held.insert(row.uid);
        }
    }
    // Without the account's rows the primary key still keeps a held entry from going in twice.
    bool repairedOnce = false;
    std::set<TimePoint> refused;
    for (const Diary& entry : backendList) {
        // Skips rows already held and, because inserted ids are added below, duplicates within the
        // backend's own list.
        if (held.contains(entry.uid)) {
            continue;
        }
        switch (Table().InsertFromBackend(entry, repairedOnce)) {
        case DiaryTable::BackendCopy::Inserted:
            held.insert(entry.uid);
            break;
        case DiaryTable::BackendCopy::UidHeld:
            break;
        case DiaryTable::BackendCopy::Refused:
            // A refused entry marks its month by the month's first moment, the same key that
            // shortMonths and completeMonths use.
            refused.insert(DiarySpan::Month(entry.time).lower);
            break;
        }
    }
    // Must come before the loop below: it may clear completeMonths, and would otherwise wipe the
    // months this read has just completed.
    NoteRowsLeftAside();
    for (const DiarySpan& month : MonthsOf(covered)) {
        // Only months lying wholly inside the covered span are proven complete: 15 January to 10
        // March can clear February, but not January or March.
        if (covered.lower <= month.lower && month.upper <= covered.upper && !refused.contains(month.lower)) {
            shortMonths.erase(month.lower);
            completeMonths.insert(month.lower);
        }
    }
    // Refused months stay short until a later read covers them whole without a refusal.
    shortMonths.insert(refused.begin(), refused.end());
    return backendList;
}

bool DiaryRepository::TouchesShortMonth(const DiarySpan& span) {
    NoteRowsLeftAside();
    for (const DiarySpan& month : MonthsOf(span)) {
        // shortMonths is tested first, so a month that is also in completeMonths still counts as
        // short. Once everyMonthShort is set, a month must have been read in full since then to
        // count as complete.
        if (shortMonths.contains(month.lower) || (everyMonthShort && !completeMonths.contains(month.lower))) {
            return true;
        }
    }
    return false;
}

void DiaryRepository::NoteRowsLeftAside() {
    // Testing table first keeps this check from opening the database by itself.
    if (table && table->TakeRowsLeftAside()) {
        // Which months lost rows is not recorded, so all of them count as short and earlier proofs
        // of completeness are dropped.
        everyMonthShort = true;
        completeMonths.clear();
    }
}

platform::rx::Observable<DiaryNoteCellDataList> DiaryRepository::GetNoteCatergorie() {
    return platform::rx::Defer<DiaryNoteCellDataList>([this] {
        // Later subscribers get the parsed list without loading the asset again.
        if (noteCellDataList) {
            return platform::rx::Return(*noteCellDataList);
        }
        return textAssetLoader(DiaryNoteCellDataList::ASSET_KEY)
            .ObserveOnMainThread()
            .Select([this](const std::string& text) {
                // If FromJson throws, nothing is stored, so the next subscription loads the text
                // anew.
                noteCellDataList = DiaryNoteCellDataList::FromJson(text);
                return *noteCellDataList;
            });
    });
}

// CalendarDiaryDateItem compares its date with this value to place the today mark.
platform::rx::Observable<DiaryRepository::TimePoint> DiaryRepository::GetToday() {
    return dateService->GetToday();
}

std::string DiaryRepository::GetThaiMonth(const std::optional<std::string>& month) const {
    return dateService->GetThaiMonth(month);
}

std::string DiaryRepository::GetThaiMonthAbbreviations(const std::optional<std::string>& month) const {
    return dateService->GetThaiMonthAbbreviations(month);
}

} // namespace diary

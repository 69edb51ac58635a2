/*
 * Serves diary entries from the device's table first and from the backend when the table has
 * nothing for the asked span. The readers by day, week, month and period differ in their span,
 * backend call and filter, and share ReadLocalFirst for the rest. What the backend returns goes
 * through UpdateDiaryDatabase, which adds the entries the account does not hold yet, so a later
 * read of the same span can be answered locally. Work is deferred until someone subscribes, and
 * backend results move to the main thread before they touch the table or the cached note
 * categories. The callbacks hold a plain pointer to the repository, so it has to outlive their
 * subscriptions.
 */
#include "diary/DiaryRepository.h"

#include "accounts/UserRepository.h"
#include "diary/DiaryService.h"
#include "diary/DiaryTable.h"
#include "foundation/DataBaseManager.h"
#include "foundation/DateService.h"
#include "foundation/DateTimeExtension.h"
#include "foundation/DeviceClock.h"
#include "foundation/RepositoryProvider.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextAsset.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"

#include <unordered_set>

namespace diary {

namespace {
using platform::runtime::Log;
using platform::rx::Observable;

// Built-in text assets come from the resource manager's catalogue.
Observable<std::string> LoadTextAsset(const std::string& key) {
    // The default loader, used when the constructor is given none.
    return foundation::ResourceManager::Instance().LoadObservable<foundation::TextAsset>(key).Select(
        [](const foundation::TextAsset& asset) { return asset.text; });
}

std::string SpanText(const DiarySpan& span) {
    return foundation::DateTimeExtension::ToStorageText(span.lower) + " : " +
           foundation::DateTimeExtension::ToStorageText(span.upper);
}
} // namespace

// The constructors form a chain: this one supplies the app's shared instances, the next takes the
// database out of its manager, and the last sets up the members.
DiaryRepository::DiaryRepository()
    : DiaryRepository(foundation::DataBaseManager::Instance(),
                      foundation::RepositoryProvider::Instance().Get<accounts::UserRepository>()) {}

DiaryRepository::DiaryRepository(foundation::DataBaseManager& dataBase,
                                 accounts::UserRepository& userRepository)
    : DiaryRepository(dataBase.DB(), userRepository) {}

DiaryRepository::DiaryRepository(foundation::LocalDatabase& database,
                                 accounts::UserRepository& userRepository, TextAssetLoader textAssetLoader)
    : userRepository(userRepository), table(std::make_unique<DiaryTable>(database)),
      dateService(std::make_unique<foundation::DateService>()),
      diaryService(std::make_unique<DiaryService>()),
      textAssetLoader(textAssetLoader ? std::move(textAssetLoader) : TextAssetLoader(LoadTextAsset)) {}

// Defined here because destroying the unique_ptr members needs their complete types, which this
// file includes.
DiaryRepository::~DiaryRepository() = default;

// Without a signed-in user the id is an empty string, and the readers carry on with that id
// instead of failing.
std::string DiaryRepository::CurrentUserId() const {
    return userRepository.user ? userRepository.user->UserId() : std::string();
}

// The backend comes first: the row goes into the table only after SaveDiary has delivered, and it
// is the entry the service handed back, not the argument. If saving fails, nothing is stored
// locally.
platform::rx::Observable<platform::rx::Unit> DiaryRepository::SaveDiaryToDataBase(Diary diary) {
    return diaryService->SaveDiary(std::move(diary)).ObserveOnMainThread().Select([this](const Diary& saved) {
        table->InsertNew(saved);
        return platform::rx::Unit{};
    });
}

// Both callbacks belong to the backend path: backendRead may fetch more than the span, and keep
// cuts the answer back to it. Local rows need no filter because the table is read by the span
// itself.
platform::rx::Observable<DiaryRepository::DiaryList>
DiaryRepository::ReadLocalFirst(const std::string& userId, DiarySpan span,
                                std::function<Observable<DiaryList>()> backendRead,
                                std::function<bool(const Diary&)> keep) {
    // Deferring makes each subscription look at the table anew, so subscribing again can find rows
    // that the first one stored. The user id was fixed earlier, when the reader was called.
    return platform::rx::Defer<DiaryList>([this, userId, span, backendRead, keep] {
        table->EnsureTable();
        DiaryList local = table->ReadRange(userId, span.lower, span.upper);
        // One local row in the span is enough to answer from the table; the backend is asked only
        // when there is none.
        if (!local.empty()) {
            DiarySpan::SortNewestFirst(local);
            return platform::rx::Return(std::move(local));
        }
        return backendRead().ObserveOnMainThread().Select([this, userId, keep](const DiaryList& backendList) {
            DiaryList kept;
            // The full backend list is stored before filtering, so entries outside the span are
            // kept for later reads. The result follows the backend's order.
            for (const Diary& entry : UpdateDiaryDatabase(userId, backendList)) {
                if (keep(entry)) {
                    kept.push_back(entry);
                }
            }
            return kept;
        });
    });
}

// Fetches the whole month for one day: asking for 12 August with no local rows stores what the
// backend has for August and returns the entries of the 12th. A following read of the 13th then
// finds its entries in the table.
platform::rx::Observable<DiaryRepository::DiaryList> DiaryRepository::GetDiaryDataListByDay(TimePoint date) {
    const std::string userId = CurrentUserId();
    return ReadLocalFirst(
        userId, DiarySpan::Day(date),
        [this, userId, date] { return diaryService->GetDiaryByMonthList(userId, date); },
        [date](const Diary& entry) { return foundation::DateTimeExtension::IsSameDate(entry.time, date); });
}

platform::rx::Observable<DiaryRepository::DiaryList> DiaryRepository::GetDiaryDataListByWeek(TimePoint date) {
    const std::string userId = CurrentUserId();
    DiarySpan week = DiarySpan::Week(date);
    Log::Info(SpanText(week));
    // The backend is asked by the month of the given date, so Contains drops the entries of that
    // month's other weeks.
    return ReadLocalFirst(
        userId, week, [this, userId, date] { return diaryService->GetDiaryByMonthList(userId, date); },
        [week](const Diary& entry) { return week.Contains(entry.time); });
}

platform::rx::Observable<DiaryRepository::DiaryList>
DiaryRepository::GetDiaryDataListByMonth(TimePoint date) {
    const std::string userId = CurrentUserId();
    DiarySpan month = DiarySpan::Month(date);
    Log::Info(SpanText(month));
    // The backend read already covers the month, so nothing is filtered out.
    return ReadLocalFirst(
        userId, month, [this, userId, date] { return diaryService->GetDiaryByMonthList(userId, date); },
        [](const Diary&) { return true; });
}

platform::rx::Observable<DiaryRepository::DiaryList>
DiaryRepository::GetDiaryDataListByPeriod(TimePoint start, TimePoint end) {
    const std::string userId = CurrentUserId();
    // Both ends are inclusive in the backend filter: an entry made exactly at start or end is
    // kept.
    return ReadLocalFirst(
        userId, DiarySpan::Period(start, end),
        [this, userId, start, end] { return diaryService->GetDiaryByPeriodList(userId, start, end); },
        [start, end](const Diary& entry) { return start <= entry.time && entry.time <= end; });
}

// Reads the table alone and never turns to the backend, so an empty list means no local rows.
// Unlike ReadLocalFirst it leaves the order as the table gives it.
platform::rx::Observable<DiaryRepository::DiaryList> DiaryRepository::GetDiaryFromDBByDay(TimePoint date) {
    const std::string userId = CurrentUserId();
    return platform::rx::Defer<DiaryList>([this, userId, date] {
        table->EnsureTable();
        DiarySpan day = DiarySpan::Day(date);
        return platform::rx::Return(table->ReadRange(userId, day.lower, day.upper));
    });
}

platform::rx::Observable<DiaryRepository::DiaryList> DiaryRepository::UpdateDiaryDataList() {
    const std::string userId = CurrentUserId();
    return platform::rx::Defer<DiaryList>([this, userId] {
        // The clock is read on subscription, so an observable kept past the end of a month fetches
        // the new month.
        return diaryService->GetDiaryByMonthList(userId, foundation::DeviceClock::Now())
            .ObserveOnMainThread()
            .Select([this, userId](const DiaryList& backendList) {
                return UpdateDiaryDatabase(userId, backendList);
            });
    });
}

// Adds missing entries only; an entry whose id is already held is left as it is. The backend list
// is returned unchanged, whether or not its rows went in.
DiaryRepository::DiaryList DiaryRepository::UpdateDiaryDatabase(const std::string& userId,
                                                                const DiaryList& backendList) {
    table->EnsureTable();
    std::optional<DiaryList> rows = table->ReadAccountRows(userId);
    std::unordered_set<std::string> held;
    if (rows) {
        for (const Diary& row : *rows) {
            held.insert(row.uid);
        }
    }
    // Without the account's rows the primary key still keeps a held entry from going in twice.
    bool repairedOnce = false;
    for (const Diary& entry : backendList) {
        // repairedOnce lives outside the loop, so its state carries over from one entry to the
        // next within this call.
        if (!held.contains(entry.uid) && table->InsertFromBackend(entry, repairedOnce)) {
            // Remembering the new id covers repeats within the list: with b held and a, b, a
            // arriving, the first a is inserted and the rest are skipped. A failed insert is not
            // remembered, so a repeat of it is tried again.
            held.insert(entry.uid);
        }
    }
    return backendList;
}

platform::rx::Observable<DiaryNoteCellDataList> DiaryRepository::GetNoteCatergorie() {
    return platform::rx::Defer<DiaryNoteCellDataList>([this] {
        // Checked on subscription, so once one load has finished, later subscribers get the parsed
        // list without loading. Subscribers arriving before that each start a load.
        if (noteCellDataList) {
            return platform::rx::Return(*noteCellDataList);
        }
        return textAssetLoader(DiaryNoteCellDataList::ASSET_KEY)
            .ObserveOnMainThread()
            .Select([this](const std::string& text) {
                noteCellDataList = DiaryNoteCellDataList::FromJson(text);
                return *noteCellDataList;
            });
    });
}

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

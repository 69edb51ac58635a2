/*
 * Adds entries to the signed-in account's backend collection and reads back those whose creation
 * time lies in a range. Each call hands TaskExtension::ToObservable two functions: one starts the
 * task, the other turns the finished task into the result, after ThrowIfNotSuccessful has raised a
 * cancelled or faulted one as an error. Month and period reads differ only in their bounds and
 * share Read. A write takes its account from auth, a read from its caller.
 */
#include "diary/entries/DiaryService.h"

#include "diary/entries/DiarySpan.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/connection/TaskExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/Auth.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/Documents.h"
#include "platform/backend/QuerySnapshot.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>

namespace diary {

namespace {
using foundation::BackendErrorExtension;

// A cancelled task becomes "Cancel", a faulted one its 2000-band ErrorObject.
template <class T> void ThrowIfNotSuccessful(const platform::backend::Task<T>& done) {
    // Callers touch done.Result() only after both tests have passed.
    if (done.IsCanceled()) {
        std::rethrow_exception(BackendErrorExtension::PlainError(foundation::ErrorCodeBand::CANCEL_MESSAGE));
    }
    if (done.IsFaulted()) {
        std::rethrow_exception(BackendErrorExtension::MapDatabaseError(done.Error()));
    }
}

// Each malformed document is logged once for the run, however often it is read.
void ReportMalformed(const std::string& documentId, const std::string& reason) {
    // Results are mapped on worker threads, so the set needs the lock. It is keyed by document id
    // alone: a second, different reason for the same document is not logged.
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard guard(mutex);
    if (reported.insert(documentId).second) {
        platform::runtime::Log::Error("Diary: document " + documentId + " skipped: " + reason);
    }
}

platform::backend::Value TimestampOf(Diary::TimePoint local) {
    return platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::ToUniversal(local));
}
} // namespace

DiaryService::DiaryService()
    : DiaryService(foundation::FirebaseManager::Instance().Auth(),
                   foundation::FirebaseManager::Instance().Documents()) {}

DiaryService::DiaryService(platform::backend::Auth& auth, platform::backend::Documents& documents)
    : auth(auth), documents(documents) {}

std::string DiaryService::CollectionPath(const std::string& accountId) {
    return "users/" + accountId + "/" + COLLECTION;
}

platform::backend::Task<platform::backend::DocumentReference> DiaryService::AddDiary(const Diary& diary) {
    // One lookup feeds both the path and the map, so the two cannot name different accounts.
    auto account = auth.CurrentUser();
    if (!account) {
        std::rethrow_exception(BackendErrorExtension::CannotLogin());
    }
    return documents.Collection(CollectionPath(account->uid)).AddAsync(diary.ToMap(account->uid));
}

platform::rx::Observable<Diary> DiaryService::SaveDiary(Diary diary) {
    // Both functions run after this method has returned, so each holds its own copy of the entry;
    // this is captured as a plain pointer, so the service must outlive the stream's work.
    return foundation::TaskExtension::ToObservable<platform::backend::DocumentReference>(
        [this, diary] { return AddDiary(diary); },
        [diary](const platform::backend::Task<platform::backend::DocumentReference>& done) {
            ThrowIfNotSuccessful(done);
            Diary saved = diary;
            // The id is known only once the backend has answered, and the captured entry is const
            // here, hence the copy.
            saved.uid = done.Result().Id();
            return saved;
        });
}

platform::rx::Observable<DiaryService::DiaryList>
DiaryService::GetDiaryByMonthList(const std::string& accountId, TimePoint date) {
    DiarySpan month = DiarySpan::Month(date);
    return Read(accountId, month.lower, month.upper);
}

platform::rx::Observable<DiaryService::DiaryList>
DiaryService::GetDiaryByPeriodList(const std::string& accountId, TimePoint start, TimePoint end) {
    // The bounds go through as given; widening them to whole days is left to the caller.
    return Read(accountId, start, end);
}

platform::rx::Observable<DiaryService::DiaryList> DiaryService::Read(const std::string& accountId,
                                                                     TimePoint lower, TimePoint upper) {
    using platform::backend::QuerySnapshot;
    return foundation::TaskExtension::ToObservable<QuerySnapshot>(
        [this, accountId, lower, upper] {
            // Tested inside the start function so that the error arrives through the stream, and
            // before an empty id could produce the path "users//diaryList".
            if (accountId.empty()) {
                std::rethrow_exception(BackendErrorExtension::CannotLogin());
            }
            return documents.Collection(CollectionPath(accountId))
                .WhereGreaterThanOrEqualTo(Diary::KEY_CREATE_TIME, TimestampOf(lower))
                .WhereLessThanOrEqualTo(Diary::KEY_CREATE_TIME, TimestampOf(upper))
                .GetSnapshotAsync();
        },
        [](const platform::backend::Task<QuerySnapshot>& done) {
            ThrowIfNotSuccessful(done);
            DiaryList entries;
            for (const auto& document : done.Result().Documents()) {
                try {
                    // Only std::invalid_argument skips a single document; another exception type
                    // leaves the loop and fails the whole read.
                    entries.emplace_back(document.Fields(), document.Id());
                } catch (const std::invalid_argument& malformed) {
                    // One bad document must not hide the others, nor stop the home scene.
                    ReportMalformed(document.Id(), malformed.what());
                }
            }
            DiarySpan::SortNewestFirst(entries);
            return entries;
        });
}

} // namespace diary

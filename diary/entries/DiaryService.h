#pragma once

#include "diary/entries/Diary.h"
#include "platform/backend/DocumentReference.h"
#include "platform/backend/Task.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace platform::backend {
class Auth;
class Documents;
} // namespace platform::backend

namespace diary {

// The backend calls of the diary: "users/{account id}/diaryList". Every stream does its call when
// subscribed and completes on a worker thread; results are mapped there. A failed call ends the
// stream with ErrorObject(message, inner, 2000 + database code), a cancelled one with a plain
// "Cancel". A document without one of the five keys (or of another type) is left out of the
// read and logged once for the run. The backend is never asked to sort or limit; reads come
// back newest first.
class DiaryService {
public:
    using TimePoint = Diary::TimePoint;
    using DiaryList = std::vector<Diary>;

    static constexpr const char* COLLECTION = "diaryList";

    // The clients of FirebaseManager's backend app.
    DiaryService();
    DiaryService(platform::backend::Auth& auth, platform::backend::Documents& documents);

    // Adds the document and yields the entry with uid set to the new document id.
    platform::rx::Observable<Diary> SaveDiary(Diary diary);
    // Adds the document to the collection of the account signed in now; with nobody signed in it
    // throws ErrorObject 2000 "Cannot Login" (the stream of SaveDiary fails with it).
    platform::backend::Task<platform::backend::DocumentReference> AddDiary(const Diary& diary);

    // An empty accountId (nobody signed in) fails with 2000 "Cannot Login".
    // The entries of accountId whose "createTime" lies in the calendar month of date.
    platform::rx::Observable<DiaryList> GetDiaryByMonthList(const std::string& accountId, TimePoint date);
    // The entries of accountId with "createTime" from start to end, both inclusive.
    platform::rx::Observable<DiaryList> GetDiaryByPeriodList(const std::string& accountId, TimePoint start,
                                                             TimePoint end);

    static std::string CollectionPath(const std::string& accountId);

private:
    platform::rx::Observable<DiaryList> Read(const std::string& accountId, TimePoint lower, TimePoint upper);

    platform::backend::Auth& auth;
    platform::backend::Documents& documents;
};

} // namespace diary

/*
 * Runs diary tests against an embedded backend whose calls pass through a wrapper that can log
 * reads and raise chosen failures. The fixture installs that wrapper, signs an account up through
 * it and builds the repository on a local database, so a test can compare what the backend holds
 * with what the local table holds. Tests switch failures on through the connection pointer, place
 * entries with AddToBackend and look at stored rows with LocalRows. Teardown undoes the shared
 * backend, clock and offset settings, which later tests would otherwise inherit.
 */
#pragma once

#include "tests/foundation/FoundationFixture.h"

#include "accounts/record/UserRepository.h"
#include "diary/entries/Diary.h"
#include "diary/entries/DiaryRepository.h"
#include "diary/entries/DiaryService.h"
#include "diary/entries/DiaryTable.h"
#include "foundation/database/LocalDatabase.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/Documents.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/IBackendConnection.h"
#include "platform/backend/TaskCancelledError.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The embedded backend behind a connection that can cancel the document calls of the diary.
class CancellingConnection : public platform::backend::IBackendConnection {
public:
    explicit CancellingConnection(std::unique_ptr<backend::EmbeddedBackend> inner)
        : inner(std::move(inner)) {}

    // Atomic, so a test can flip the flags while calls run on other threads. When both diary flags
    // are set, the cancellation is what gets thrown.
    std::atomic<bool> cancelDiary{false};
    // The diary's calls fail as the document database does when it cannot be reached.
    std::atomic<bool> failDiary{false};
    // Every callable function fails as unavailable.
    std::atomic<bool> failFunctions{false};
    backend::EmbeddedBackend& Inner() { return *inner; }
    // The document reads and listeners asked for so far, in order: "get " / "query " / "listen "
    // and the path.
    std::vector<std::string> Reads() {
        // Returns a copy made under the lock, so the caller can walk it while more reads are
        // logged.
        std::lock_guard guard(readsMutex);
        return reads;
    }

    using AuthSession = platform::backend::AuthSession;
    AuthSession CreateUserWithEmailAndPassword(const std::string& e, const std::string& p) override {
        return inner->CreateUserWithEmailAndPassword(e, p);
    }
    AuthSession SignInWithEmailAndPassword(const std::string& e, const std::string& p) override {
        return inner->SignInWithEmailAndPassword(e, p);
    }
    AuthSession SignInWithFacebookToken(const std::string& t) override {
        return inner->SignInWithFacebookToken(t);
    }
    AuthSession SignInWithApple(const std::string& t, const std::string& n) override {
        return inner->SignInWithApple(t, n);
    }
    platform::backend::UserInfo ReloadUser(const std::string& s) override { return inner->ReloadUser(s); }
    void SignOut(const std::string& s) override { inner->SignOut(s); }
    std::optional<AuthSession> RestoreSession() override { return inner->RestoreSession(); }
    platform::backend::DocumentSnapshot GetDocument(const std::string& s, const std::string& p) override {
        // Logged but not open to the diary failures: a single document read still reaches the
        // backend while they are on.
        Note("get " + p);
        return inner->GetDocument(s, p);
    }
    std::vector<platform::backend::DocumentSnapshot>
    RunQuery(const std::string& s, const platform::backend::QuerySpec& q) override {
        // Logged before the failure check, so a refused query still shows up in Reads().
        Note("query " + q.collectionPath);
        CancelDiary(q.collectionPath);
        return inner->RunQuery(s, q);
    }
    void SetDocument(const std::string& s, const std::string& p, const platform::backend::ValueMap& f,
                     platform::backend::SetOptions o) override {
        // Set, update and delete go straight through, neither logged nor failed; of the document
        // writes, only AddDocument checks the diary flags.
        inner->SetDocument(s, p, f, o);
    }
    void UpdateDocument(const std::string& s, const std::string& p,
                        const platform::backend::ValueMap& f) override {
        inner->UpdateDocument(s, p, f);
    }
    std::string AddDocument(const std::string& s, const std::string& c,
                            const platform::backend::ValueMap& f) override {
        CancelDiary(c);
        return inner->AddDocument(s, c, f);
    }
    void DeleteDocument(const std::string& s, const std::string& p) override { inner->DeleteDocument(s, p); }
    bool EmailInUse(const std::string& e) override { return inner->EmailInUse(e); }
    ListenerId AddDocumentListener(const std::string& s, const std::string& p, SnapshotCallback c) override {
        Note("listen " + p);
        return inner->AddDocumentListener(s, p, std::move(c));
    }
    void RemoveDocumentListener(ListenerId id) override { inner->RemoveDocumentListener(id); }
    platform::backend::Value CallFunction(const std::string& s, const std::string& r, const std::string& n,
                                          const platform::backend::Value& d) override {
        // Thrown before the call is forwarded, so the backend function does not run.
        if (failFunctions) {
            throw platform::backend::FunctionsError(platform::backend::GrpcStatus::UNAVAILABLE, "unavailable");
        }
        return inner->CallFunction(s, r, n, d);
    }
    ConfigValues FetchRemoteConfig() override { return inner->FetchRemoteConfig(); }
    ConfigValues LoadActivatedRemoteConfig() override { return inner->LoadActivatedRemoteConfig(); }
    void StoreActivatedRemoteConfig(const ConfigValues& v) override { inner->StoreActivatedRemoteConfig(v); }

private:
    void Note(std::string read) {
        std::lock_guard guard(readsMutex);
        reads.push_back(std::move(read));
    }
    void CancelDiary(const std::string& path) {
        // Matches on the end of a collection path: users/a/diaryList is caught, while
        // users/a/diaryList/x, a document inside it, is not.
        if (!path.ends_with("/diaryList")) {
            return;
        }
        if (cancelDiary) {
            throw platform::backend::TaskCancelledError();
        }
        if (failDiary) {
            throw platform::backend::FirestoreError(platform::backend::GrpcStatus::UNAVAILABLE, "unavailable");
        }
    }
    std::unique_ptr<backend::EmbeddedBackend> inner;
    std::mutex readsMutex;
    std::vector<std::string> reads;
};

// Local wall-clock times in a fixed zone (UTC+7), the device clock standing at a chosen moment.
inline foundation::DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return foundation::DateTimeExtension::MakeDateTime(y, mo, d, h, mi, s);
}

// Runtime, embedded backend (behind CancellingConnection), a signed-in account, its
// UserRepository and a DiaryRepository on a database file of the temporary folder.
class DiaryFixture : public RuntimeFixture {
protected:
    DiaryFixture() {
        // Set before the first time value is made, since SetNow converts local time with this
        // offset.
        foundation::DeviceClock::SetUtcOffset(foundation::DeviceClock::FixedOffset(std::chrono::hours(7)));
        backend::EmbeddedBackendOptions options;
        options.dataFolder = data.path / "backend";
        options.seedFolder = std::filesystem::path(APP_SOURCE_DIR) / "assets" / "seed";
        std::filesystem::create_directories(options.dataFolder);
        auto wrapped =
            std::make_unique<CancellingConnection>(std::make_unique<backend::EmbeddedBackend>(options));
        // The raw pointer is taken before ownership moves to Backend. It gives tests the flags and
        // Inner(), and must not be used once the backend is uninstalled.
        connection = wrapped.get();
        platform::backend::Backend::Install(std::move(wrapped));
        // Init and the sign-up are waited for, so each test starts with a signed-in account whose
        // id is known.
        foundation::FirebaseManager::Instance().Init().Wait();
        auto signUp = App().Auth().CreateUserWithEmailAndPassword("diary@example.com", "pass1234");
        signUp.Wait();
        userId = signUp.Result().uid;
        database = foundation::LocalDatabase::Open(data.path / "local.db");
        users = std::make_unique<accounts::UserRepository>();
        users->user = signUp.Result();
        repository = std::make_unique<diary::DiaryRepository>(*database, SignedInUser());
    }
    // The account id the diary reads, from the fixture's UserRepository as the app's hook gives it.
    diary::DiaryRepository::UserIdSource SignedInUser() {
        // Looks the account up at each call, so a change to users->user takes effect without a new
        // repository. No user gives an empty id. The lambda holds this and must not outlive the
        // fixture.
        return [this] { return users->user ? users->user->UserId() : std::string(); };
    }
    ~DiaryFixture() override {
        // The repository goes first because it uses both the database and users. The database is a
        // member and is destroyed after this body has run.
        repository.reset();
        users.reset();
        platform::backend::Backend::Uninstall();
        foundation::DeviceClock::SetClock({});
        foundation::DeviceClock::SetUtcOffset({});
    }

    platform::backend::Backend& App() { return platform::backend::Backend::DefaultInstance(); }
    void SetNow(foundation::DateTime local) {
        // With the UTC+7 offset, a local 10:00 becomes 03:00 UTC.
        foundation::DeviceClock::SetClock(
            foundation::DeviceClock::FixedAt(foundation::DeviceClock::ToUniversal(local)));
    }
    // An entry written straight to the backend, as another device would; returns its id.
    std::string AddToBackend(foundation::DateTime time, const std::string& emote = "Happy") {
        // The entry has no id yet; the backend assigns one on adding. Nothing is written to the
        // local table here, so a row appears there only once the repository copies it. The add
        // passes through the wrapper and would fail while a diary flag is set.
        diary::Diary entry("", userId, time, emote, "เรียน", "note");
        auto added = App()
                         .Documents()
                         .Collection(diary::DiaryService::CollectionPath(userId))
                         .AddAsync(entry.ToMap(userId));
        added.Wait();
        return added.Result().Id();
    }
    std::vector<diary::Diary> LocalRows(const std::string& account) {
        // Makes sure the table is there, so the query also works before the repository has stored
        // anything. The query sets no order; search the result rather than rely on position.
        repository->Table().EnsureTable();
        return database->Query<diary::Diary>("SELECT * FROM Diary WHERE userId = ?", {account});
    }

    CancellingConnection* connection = nullptr;
    std::string userId;
    std::unique_ptr<foundation::LocalDatabase> database;
    std::unique_ptr<accounts::UserRepository> users;
    std::unique_ptr<diary::DiaryRepository> repository;
};

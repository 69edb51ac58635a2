/*
 * Runs the platform client against an in-memory server and checks what a caller of Backend sees:
 * results, error codes, cancellation and the thread on which tasks complete. The fixture joins a
 * real document store, a StoreServer and a Backend whose StoreConnection turns client calls into
 * work on both. Tests start asynchronous calls and pass the tasks to helpers that wait, check the
 * completing thread, then return a value or reduce a failure to a number. Server state sits
 * outside the Backend, so a test can replace the client and see what survives. Some tests also
 * write straight to the store, which skips the access rules.
 */
#include "StoreConnection.h"
#include "tests/backend/store/TempFolder.h"

#include "platform/backend/AuthError.h"
#include "platform/backend/Backend.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/RemoteConfigError.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>

using namespace platform::backend;
using namespace std::chrono_literals;

namespace {

// Waits for a task and checks that it completed on a worker of the backend, not here.
template <typename T> Task<T> Finish(Backend& backend, Task<T> task) {
    // The continuation ignores the outcome of its task, so this works for faulted and cancelled
    // tasks as well as successful ones. Both conditions are needed: a worker of this pool, and not
    // the thread that is waiting here.
    std::thread::id caller = std::this_thread::get_id();
    auto probe = task.ContinueWith([&backend, caller](const Task<T>&) {
        return backend.Pool().IsWorkerThread() && std::this_thread::get_id() != caller;
    });
    // The limit turns a task that never completes into a failed expectation after ten seconds.
    EXPECT_TRUE(probe.WaitFor(10s));
    EXPECT_TRUE(probe.Result()) << "completion ran off the worker pool";
    return task;
}

// For calls that must succeed: Result() rethrows a stored failure, so an unexpected error ends the
// test with that exception instead of a made-up value.
template <typename T> T Get(Backend& backend, Task<T> task) { return Finish(backend, std::move(task)).Result(); }

// Reduces an outcome to one number: 0 for success, the error's own code for a BackendError, and -1
// for anything else thrown. A test can thus expect 0 to say that a call was allowed.
template <typename T> int ErrorCode(Backend& backend, Task<T> task) {
    task = Finish(backend, std::move(task));
    try {
        task.Result();
    } catch (const BackendError& error) {
        return error.Code();
    } catch (...) {
        return -1;
    }
    return 0;
}

// Member order matters, because destruction runs in reverse: the backend goes first, then the
// server, the store, the database and finally the folder that holds its file. Moving backend
// higher would leave its connection with a dangling server reference during teardown.
struct ClientFixture : ::testing::Test {
    TempFolder folder;
    backend::store::Database db{folder.Path() / "backend.db"};
    backend::store::DocumentStore store{db};
    StoreServer server;
    std::unique_ptr<Backend> backend;

    ClientFixture() {
        // Must come before Restart(), so the server already has a store when the first connection
        // is built on it.
        server.store = &store;
        Restart();
    }
    // Simulates closing and reopening the app. The old Backend is destroyed before the new one is
    // built; a plain assignment would construct the new one while the old still ran. Accounts,
    // sessions and config stay in server, documents in store. References taken from the old
    // Backend, such as its RemoteConfig(), dangle afterwards.
    void Restart() {
        backend.reset();
        backend = std::make_unique<Backend>(std::make_unique<StoreConnection>(server), 3);
    }
    Documents& Docs() { return backend->Documents(); }
    // Leaves the new user signed in and returns the uid. It creates an account but no document
    // under users/, so a test's first write there is a create.
    std::string SignUp(const std::string& email) {
        return Get(*backend, backend->Auth().CreateUserWithEmailAndPassword(email, "secret1")).uid;
    }
};

} // namespace

// Signing out first matters for the CurrentUser() check further down: with nobody signed in, it
// shows that none of the failed attempts left a session behind.
TEST_F(ClientFixture, SignInOutcomesCarryTheAuthCodes) {
    SignUp("a@x.th");
    backend->Auth().SignOut();
    struct Case {
        const char* email;
        const char* password;
        int code;
    };
    for (const Case& c : std::vector<Case>{{"no-at-sign", "secret1", 11}, {"a@x.th", "wrong!!", 12}, {"b@x.th", "secret1", 14}}) {
        EXPECT_EQ(ErrorCode(*backend, backend->Auth().SignInWithEmailAndPassword(c.email, c.password)), c.code) << c.email;
    }
    EXPECT_EQ(ErrorCode(*backend, backend->Auth().CreateUserWithEmailAndPassword("a@x.th", "secret1")), 17);
    // "12345" has five characters and the server wants at least six, so a valid new address still
    // fails with 16.
    EXPECT_EQ(ErrorCode(*backend, backend->Auth().CreateUserWithEmailAndPassword("c@x.th", "12345")), 16);
    EXPECT_EQ(AuthError(12, "m").Name(), "WrongPassword");
    EXPECT_FALSE(backend->Auth().CurrentUser());
    // The server throws TaskCancelledError for this provider, which must surface as a cancelled
    // task and not as an error code.
    auto cancelled = Finish(*backend, backend->Auth().SignInWithApple("token", "nonce"));
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(Get(*backend, backend->Auth().SignInWithEmailAndPassword("a@x.th", "secret1")).email, "a@x.th");
}

// The server remembers the last session, and the client built by Restart() picks it up without
// signing in again. SignOut() clears that memory, so the second restart finds no user and Reload()
// fails with NO_SIGNED_IN_USER.
TEST_F(ClientFixture, SessionOutlivesARestartUntilSignOut) {
    std::string uid = SignUp("a@x.th");
    Restart();
    ASSERT_TRUE(backend->Auth().CurrentUser());
    EXPECT_EQ(backend->Auth().CurrentUser()->uid, uid);
    EXPECT_EQ(Get(*backend, backend->Auth().Reload()).uid, uid);
    backend->Auth().SignOut();
    EXPECT_FALSE(backend->Auth().CurrentUser());
    Restart();
    EXPECT_FALSE(backend->Auth().CurrentUser());
    EXPECT_EQ(ErrorCode(*backend, backend->Auth().Reload()), AuthError::NO_SIGNED_IN_USER);
}

// Sends one field of each listed kind through write, storage and read, then compares whole maps,
// so a lost type or a changed value fails. The values include an integer beyond 32 bits, non-ASCII
// text, a negative timestamp, nested containers and a reference.
TEST_F(ClientFixture, ValuesRoundTripThroughTheClient) {
    std::string uid = SignUp("a@x.th");
    // The point field is 0 because the rules refuse a new user document with a balance such as
    // 100.
    const ValueMap fields = {{"null", Value()}, {"flag", true}, {"point", 0}, {"big", std::int64_t{1} << 62},
                             {"ratio", 0.25}, {"name", "ทดสอบ"}, {"birthday", Timestamp::FromMicros(-62135596800000000)},
                             {"saveTutorial", ValueArray{0, 2}}, {"nested", ValueMap{{"k", "v"}}},
                             {"self", Value::Reference("users/" + uid)}};
    auto ref = Docs().Collection("users").Document(uid);
    Get(*backend, ref.SetAsync(fields, SetOptions::MergeAll));
    DocumentSnapshot read = Get(*backend, ref.GetSnapshotAsync());
    EXPECT_TRUE(read.Exists());
    EXPECT_EQ(read.Id(), uid);
    EXPECT_EQ(read.Fields(), fields);
}

// Three ways to write are told apart: merging keeps fields that are not mentioned, a plain set
// replaces the whole document, and an update needs an existing document.
TEST_F(ClientFixture, MergeKeepsUntouchedFieldsAndOverwriteDoesNot) {
    std::string uid = SignUp("a@x.th");
    auto ref = Docs().Document("users/" + uid);
    Get(*backend, ref.SetAsync({{"email", "a@x.th"}, {"nickName", "A"}, {"province", "Chiang Mai"}, {"point", 0}},
                               SetOptions::MergeAll));
    // Only nickName is sent, so email, province and point must come back as they were.
    Get(*backend, ref.SetAsync({{"nickName", "B"}}, SetOptions::MergeAll));
    EXPECT_EQ(Get(*backend, ref.GetSnapshotAsync()).Fields(),
              (ValueMap{{"email", "a@x.th"}, {"nickName", "B"}, {"province", "Chiang Mai"}, {"point", 0}}));
    // Document() without an argument picks a new 20-character id on the client, before anything is
    // written.
    auto save = Docs().Collection("users/" + uid + "/userQuizChats").Document();
    EXPECT_EQ(save.Id().size(), 20u);
    Get(*backend, save.SetAsync({{"currentPoint", 1}, {"isDone", false}}));
    // No options means overwrite: isDone from the first write is gone, leaving only currentPoint
    // 2.
    Get(*backend, save.SetAsync({{"currentPoint", 2}}));
    EXPECT_EQ(Get(*backend, save.GetSnapshotAsync()).Fields(), (ValueMap{{"currentPoint", 2}}));
    // Code 5 is NOT_FOUND: the user's own path is used, so the missing document is the reason for
    // the failure.
    EXPECT_EQ(ErrorCode(*backend, Docs().Document("users/" + uid + "/diaryList/none").UpdateAsync({{"a", 1}})), 5);
}

TEST_F(ClientFixture, AddAndRangeQueriesReturnExactlyTheRightDocuments) {
    std::string uid = SignUp("a@x.th");
    auto diaries = Docs().Collection("users/" + uid + "/diaryList");
    // Turns a day number into microseconds: day 3 becomes 259,200,000,000. Bounds and stored times
    // use the same helper, so they meet exactly at the edges.
    const auto T = [](std::int64_t day) { return Timestamp::FromMicros(day * 86'400'000'000); };
    std::map<std::string, std::int64_t> dayOf;
    for (std::int64_t day : {1, 2, 3, 31, 32}) {
        DocumentReference ref = Get(*backend, diaries.AddAsync({{"uid", uid}, {"createTime", T(day)}, {"emote", "Happy"}}));
        EXPECT_EQ(ref.Parent().Path(), diaries.Path());
        dayOf[ref.Id()] = day;
    }
    // Translates a query's documents back into day numbers. Sorting makes the comparison
    // independent of the order returned, and at() throws if a document appears that this test did
    // not add.
    auto days = [&](const Query& query) {
        std::vector<std::int64_t> found;
        QuerySnapshot snapshot = Get(*backend, query.GetSnapshotAsync());
        for (const auto& doc : snapshot.Documents()) found.push_back(dayOf.at(doc.Id()));
        std::sort(found.begin(), found.end());
        return found;
    };
    // A month: from its first midnight to its last second, both inclusive.
    EXPECT_EQ(days(diaries.WhereGreaterThanOrEqualTo("createTime", T(1)).WhereLessThanOrEqualTo(
                  "createTime", Timestamp::FromMicros(T(31).Micros() - 1))),
              (std::vector<std::int64_t>{1, 2, 3}));
    // Strict bounds drop both edges: days 3 and 32 equal the limits, so of the five only 31 lies
    // between them.
    EXPECT_EQ(days(diaries.WhereGreaterThan("createTime", T(3)).WhereLessThan("createTime", T(32))),
              (std::vector<std::int64_t>{31}));
    EXPECT_EQ(days(diaries.WhereEqualTo("emote", "Happy").WhereEqualTo("uid", uid)).size(), 5u);
    // Equality is case-sensitive, so "happy" does not match the stored "Happy".
    EXPECT_EQ(days(diaries.WhereEqualTo("emote", "happy")).size(), 0u);
    // Range conditions on two different fields are rejected with code 3, INVALID_ARGUMENT, instead
    // of returning a partial answer.
    EXPECT_EQ(ErrorCode(*backend, diaries.WhereGreaterThan("createTime", T(1)).WhereLessThan("emote", "x").GetSnapshotAsync()), 3);
}

// The first user's documents are written while that user is signed in, because the same rules
// apply to this setup. After the switch to a second account, get, merge, delete, list and add must
// each fail with 7, PERMISSION_DENIED.
TEST_F(ClientFixture, AnotherUsersDocumentsCanBeNeitherReadNorWritten) {
    std::string victim = SignUp("victim@x.th");
    Get(*backend, Docs().Document("users/" + victim).SetAsync({{"email", "victim@x.th"}, {"point", 0}}));
    Get(*backend, Docs().Collection("users/" + victim + "/diaryList").AddAsync({{"note", "private"}}));
    backend->Auth().SignOut();
    SignUp("attacker@x.th");
    // A reference is only a path. Access is decided from the session at the time of a call, so the
    // same object serves for the signed-in and the signed-out checks.
    auto theirs = Docs().Document("users/" + victim);
    EXPECT_EQ(ErrorCode(*backend, theirs.GetSnapshotAsync()), 7);
    EXPECT_EQ(ErrorCode(*backend, theirs.SetAsync({{"nickName", "x"}}, SetOptions::MergeAll)), 7);
    EXPECT_EQ(ErrorCode(*backend, theirs.DeleteAsync()), 7);
    EXPECT_EQ(ErrorCode(*backend, theirs.Collection("diaryList").GetSnapshotAsync()), 7);
    EXPECT_EQ(ErrorCode(*backend, theirs.Collection("diaryList").AddAsync({{"note", "x"}})), 7);
    // The e-mail lookup: the query would hand out records, so it is refused; the safe form answers yes/no.
    EXPECT_EQ(ErrorCode(*backend, Docs().Collection("users").WhereEqualTo("email", "victim@x.th").GetSnapshotAsync()), 7);
    backend->Auth().SignOut();
    EXPECT_TRUE(Get(*backend, Docs().EmailInUse("victim@x.th")));
    // The lookup compares exact strings, so a different first letter counts as another address. It
    // also works here with nobody signed in.
    EXPECT_FALSE(Get(*backend, Docs().EmailInUse("Victim@x.th")));
    EXPECT_EQ(ErrorCode(*backend, theirs.GetSnapshotAsync()), 7);   // signed out: nothing
}

TEST_F(ClientFixture, PointSosAndContentRulesHoldThroughTheClient) {
    std::string uid = SignUp("a@x.th");
    // Direct calls on store bypass StoreConnection, where the rules are checked, so they can stand
    // for trusted writers.
    store.Set("balances/point", {{"diaryMood", ValueMap{{"count", 1}}}});   // seeded by the admin side
    auto me = Docs().Document("users/" + uid);
    // A new user document may not start with 100 points. The refused write leaves nothing behind,
    // so the next line is still a create, and 0 is accepted.
    EXPECT_EQ(ErrorCode(*backend, me.SetAsync({{"point", 100}}, SetOptions::MergeAll)), 7);
    Get(*backend, me.SetAsync({{"point", 0}, {"email", "a@x.th"}}, SetOptions::MergeAll));
    store.Merge("users/" + uid, {{"point", 30}});   // credited by a function
    // With 30 stored, 31 is a change and is refused. Sending 30 again leaves the balance as it
    // was, so the nickname in the same write goes through with code 0.
    EXPECT_EQ(ErrorCode(*backend, me.SetAsync({{"point", 31}}, SetOptions::MergeAll)), 7);
    EXPECT_EQ(ErrorCode(*backend, me.SetAsync({{"point", 30}, {"nickName", "n"}}, SetOptions::MergeAll)), 0);
    EXPECT_EQ(ErrorCode(*backend, me.Collection("userHistoryPoints").AddAsync({{"point", 5}})), 7);

    // A report can be added under the caller's own uid, but afterwards its author can neither read
    // nor rewrite it. Adding one with another uid is refused.
    DocumentReference sos = Get(*backend, Docs().Collection("sos").AddAsync({{"uid", uid}, {"topic", "t"}}));
    EXPECT_EQ(ErrorCode(*backend, sos.GetSnapshotAsync()), 7);
    EXPECT_EQ(ErrorCode(*backend, sos.SetAsync({{"uid", uid}})), 7);
    EXPECT_EQ(ErrorCode(*backend, Docs().Collection("sos").AddAsync({{"uid", "someone-else"}})), 7);

    // The balances document is readable by a signed-in user but not writable, and rewards cannot
    // be added by a client.
    EXPECT_TRUE(Get(*backend, Docs().Document("balances/point").GetSnapshotAsync()).Exists());
    EXPECT_EQ(ErrorCode(*backend, Docs().Document("balances/point").SetAsync({{"diaryMood", 1}})), 7);
    EXPECT_EQ(ErrorCode(*backend, Docs().Collection("rewards").AddAsync({{"stock", 1}})), 7);
}

TEST_F(ClientFixture, ListenerSeesTheCurrentSnapshotThenEachCommitOnceOnAWorker) {
    std::string uid = SignUp("a@x.th");
    // The mutex guards points and offWorker, which the callback changes on a worker while this
    // thread waits and reads.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Value> points;
    bool offWorker = false;
    auto me = Docs().Document("users/" + uid);
    Get(*backend, me.SetAsync({{"point", 0}}, SetOptions::MergeAll));
    auto registration = me.Listen([&](const DocumentSnapshot& snapshot) {
        std::lock_guard lock(mutex);
        if (!backend->Pool().IsWorkerThread()) offWorker = true;
        points.push_back(snapshot.Get("point"));
        arrived.notify_all();
    });
    // Waits until at least n values have arrived. The predicate is checked before sleeping, so a
    // snapshot delivered earlier is not missed.
    auto waitFor = [&](std::size_t n) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, 10s, [&] { return points.size() >= n; });
    };
    // Waiting for the first snapshot before any commit fixes the initial value at 0; otherwise a
    // commit could get in ahead of it.
    ASSERT_TRUE(waitFor(1));
    for (int credit : {5, 15, 30}) store.Merge("users/" + uid, {{"point", credit}});
    // Throwing out of the transaction discards its write, so 999 must never reach the listener.
    EXPECT_THROW(store.RunTransaction([&](backend::store::Transaction& t) {
        t.Merge("users/" + uid, {{"point", 999}});
        throw std::runtime_error("rolled back");
    }),
                 std::runtime_error);
    // Four values are due: the initial 0 plus the commits 5, 15 and 30. The 40 merged after
    // Remove() must not be added.
    ASSERT_TRUE(waitFor(4));
    registration.Remove();
    store.Merge("users/" + uid, {{"point", 40}});
    Get(*backend, me.GetSnapshotAsync());   // let any stray delivery drain
    std::lock_guard lock(mutex);
    EXPECT_EQ(points, (std::vector<Value>{0, 5, 15, 30}));
    EXPECT_FALSE(offWorker);
}

// The refusal happens while the listener is being registered, so the snapshot callback must never
// run and the error callback receives the exception instead. Rethrowing it is how the code is read
// from an exception_ptr; the promise carries it to this thread.
TEST_F(ClientFixture, ARefusedListenerReportsPermissionDenied) {
    SignUp("a@x.th");
    std::promise<int> code;
    auto registration = Docs().Document("users/someone").Listen([](const DocumentSnapshot&) { ADD_FAILURE(); },
                                                                [&](std::exception_ptr error) {
                                                                    try {
                                                                        std::rethrow_exception(error);
                                                                    } catch (const FirestoreError& e) {
                                                                        code.set_value(e.Code());
                                                                    }
                                                                });
    auto future = code.get_future();
    ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(future.get(), 7);
}

TEST_F(ClientFixture, FunctionsTakeTheCallerFromTheSessionAndReportGrpcCodes) {
    std::string uid = SignUp("a@x.th");
    auto& functions = backend->Functions();
    EXPECT_EQ(functions.Region(), "asia-east2");
    // The argument claims the uid "forged", but the reply's own uid field comes from the session
    // token. The argument itself is passed through unchanged under data.
    Value result = Get(*backend, functions.GetHttpsCallable("echo").Call({{"type", "diaryMood"}, {"uid", "forged"}}));
    EXPECT_EQ(result.AsMap().at("uid"), Value(uid));
    EXPECT_EQ(result.AsMap().at("data").AsMap().at("type"), Value("diaryMood"));
    // Calling without an argument reaches the function as a null value, not as an empty map.
    EXPECT_TRUE(Get(*backend, functions.GetHttpsCallable("echo").Call()).AsMap().at("data").IsNull());
    EXPECT_EQ(ErrorCode(*backend, functions.GetHttpsCallable("capped").Call({})), 9);
    EXPECT_EQ(FunctionsError(9, "x").Name(), "FailedPrecondition");
    EXPECT_TRUE(Finish(*backend, functions.GetHttpsCallable("cancel").Call({})).IsCanceled());
    // The server knows only asia-east2, so the existing name echo in another region still yields
    // 5, NOT_FOUND.
    EXPECT_EQ(ErrorCode(*backend, backend->Functions("us-central1").GetHttpsCallable("echo").Call({})), 5);
    EXPECT_EQ(Get(*backend, backend->CheckDependencies()), DependencyStatus::Available);
}

// Fetched values stay apart until they are activated. Before that, an unknown key reads as an
// empty string or false.
TEST_F(ClientFixture, RemoteConfigActivatesFetchedValuesAndKeepsThemAcrossRuns) {
    auto& config = backend->RemoteConfig();
    EXPECT_EQ(config.GetString("app_version"), "");
    EXPECT_FALSE(config.GetBool("is_server_maintenance"));
    server.serverConfig = {{"app_version", "10203"}, {"is_server_maintenance", "TRUE"}, {"flag", "no"}};
    Get(*backend, config.FetchAsync(0s));
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetString("app_version"), "");   // fetched, not yet active
    EXPECT_TRUE(Get(*backend, config.ActivateAsync()));
    // The second activation has nothing new to apply and reports false; that is not an error.
    EXPECT_FALSE(Get(*backend, config.ActivateAsync()));
    EXPECT_EQ(config.GetString("app_version"), "10203");
    // Values arrive as text and are converted on reading: "TRUE" counts as true despite its
    // capitals, "no" as false.
    EXPECT_TRUE(config.GetBool("is_server_maintenance"));
    EXPECT_FALSE(config.GetBool("flag"));

    Restart();
    server.failFetch = true;
    // The reference is taken anew because Restart() destroyed the Backend behind config.
    auto& again = backend->RemoteConfig();
    EXPECT_EQ(ErrorCode(*backend, again.FetchAsync(0s)), RemoteConfigError::THROTTLED);
    EXPECT_EQ(again.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(again.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(again.GetString("app_version"), "10203");   // the last activation stays in force
}

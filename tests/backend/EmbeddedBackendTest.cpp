/*
 * Exercises the backend that runs inside the app on a real folder: accounts and sessions, document
 * rules, functions, remote configuration and the files it leaves on disk. Most tests call
 * EmbeddedBackend directly with the session token a sign-up returned; one wraps it in the client
 * Backend to cover tasks and worker threads. Calling Open again plays a restart of the app on the
 * same folder, which is how the tests tell what was stored from what was only in memory. Refusals
 * are compared by numeric error code, with 0 standing for a call that did not throw.
 */
#include "backend/EmbeddedBackend.h"
#include "backend/store/DamagedStoreError.h"
#include "platform/backend/Backend.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/FunctionsError.h"
#include "platform/backend/AuthError.h"
#include "platform/social/LocalFacebookProvider.h"
#include "tests/platform/runtime/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sys/stat.h>

using backend::EmbeddedBackend;
using platform::backend::Backend;
using platform::backend::FirestoreError;
using platform::backend::FunctionsError;
using platform::backend::QuerySpec;
using platform::backend::SetOptions;
using platform::backend::Value;
using platform::backend::ValueMap;
using platform::backend::WorkerPool;
namespace fs = std::filesystem;

namespace {

// Wait only blocks; Result is what throws when the task failed. The reference belongs to the task,
// so callers that pass a temporary copy the result within the same statement.
template <typename T> const T& Await(const platform::backend::Task<T>& task) {
    task.Wait();
    return task.Result();
}

class EmbeddedBackendTest : public ::testing::Test {
protected:
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    void SetUp() override {
        char pattern[] = "/tmp/embedded-test-XXXXXX";
        folder = ::mkdtemp(pattern);
        Open();
    }
    // The backend is closed before its folder goes, so it never works on deleted files.
    void TearDown() override {
        embedded.reset();
        fs::remove_all(folder);
    }
    void Open() {
        // Assigning alone would build the new backend before destroying the old one, and both
        // would have the same folder open for a moment.
        embedded.reset();
        embedded = std::make_unique<EmbeddedBackend>(backend::EmbeddedBackendOptions{folder, fs::path(APP_SOURCE_DIR) / "assets" / "seed", {}, {}});
    }
    // Returns 0 when the action throws nothing. An exception of another type is not caught and
    // fails the test, so naming the right Error is part of the check.
    template <typename Error> int CodeOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const Error& error) {
            return error.Code();
        }
        return 0;
    }
    // Leaves the account as registration would: signed in, with a user document whose balance is
    // 0. Returns the session token that the other calls take as their caller.
    std::string SignUp(const std::string& email, const std::string& password = "pass1234") {
        auto session = embedded->CreateUserWithEmailAndPassword(email, password);
        embedded->SetDocument(session.token, "users/" + session.user.uid, {{"email", Value(email)}, {"point", Value(0)}},
                              SetOptions::MergeAll);
        return session.token;
    }

    fs::path folder;
    std::unique_ptr<EmbeddedBackend> embedded;
};

} // namespace

TEST_F(EmbeddedBackendTest, SeedsOnFirstStartOnlyAndServesContentToSignedInUsers) {
    std::string token = SignUp("a@example.com");
    EXPECT_TRUE(embedded->GetDocument(token, "balances/point").Exists());
    // 7 is the refusal of the rules. An empty token is nobody, who may not read; the signed-in
    // user of the next line may read this content but not write it.
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->GetDocument("", "balances/point"); }), 7);
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->SetDocument(token, "balances/point", {}, SetOptions::MergeAll); }), 7);
    // Store() writes past the rules. The changed stock surviving Open shows that a second start
    // does not seed over existing data.
    embedded->Store().Merge("rewards/reward_bubble_tea", {{"stock", Value(7)}});
    Open();
    EXPECT_EQ(embedded->Store().Get("rewards/reward_bubble_tea").Get("stock"), Value(7));
    auto published = embedded->RunQuery(token, QuerySpec{"rewards", {{"status", platform::backend::FilterOperator::Equal, Value("Published")}}});
    // Counts the published rewards in assets/seed, so publishing or withdrawing one there means
    // changing this number.
    EXPECT_EQ(published.size(), 7u);
}

TEST_F(EmbeddedBackendTest, FunctionsThroughTheClientCompleteOnWorkersWithTheSessionsCaller) {
    // The client takes the backend over and leaves the fixture's pointer null. It is destroyed at
    // the end of the test body, before TearDown removes the folder.
    auto client = std::make_unique<Backend>(std::move(embedded));
    auto user = Await(client->Auth().CreateUserWithEmailAndPassword("client@example.com", "pass1234"));
    Await(client->Documents().Document("users/" + user.uid).SetAsync({{"point", Value(0)}}, SetOptions::MergeAll));

    auto call = client->Functions("asia-east2").GetHttpsCallable("v1_submitPoint");
    // The continuation reports the thread it ran on together with the credit, so one wait answers
    // both questions.
    auto onWorker = call.Call({{"type", Value("register")}, {"reference", Value("")}}).ContinueWith([](const auto& task) {
        return std::make_pair(WorkerPool::IsAnyWorkerThread(), task.Result().AsMap().at("data").AsInt());
    });
    auto [worker, credited] = Await(onWorker);
    EXPECT_TRUE(worker);
    EXPECT_EQ(credited, 50);
    // The same type and reference a second time is accepted but credits 0, where the first call
    // gave 50.
    EXPECT_EQ(Await(call.Call({{"type", Value("register")}, {"reference", Value("")}})).AsMap().at("data"), Value(0));

    // The function is known under asia-east2 only; asking another region fails with 5, as a name
    // that is not there.
    auto wrongRegion = client->Functions("us-central1").GetHttpsCallable("v1_submitPoint").Call({});
    wrongRegion.Wait();
    EXPECT_EQ(CodeOf<FunctionsError>([&] { wrongRegion.Result(); }), 5);

    client->Auth().SignOut();
    // The callable was made while the user was signed in, yet it now fails with 16: the caller is
    // looked up at each call, not when the callable is created.
    auto anonymous = call.Call({{"type", Value("idle")}, {"reference", Value("")}});
    anonymous.Wait();
    EXPECT_EQ(CodeOf<FunctionsError>([&] { anonymous.Result(); }), 16);
}

TEST_F(EmbeddedBackendTest, ClientCannotChangeTheCreditedBalance) {
    std::string token = SignUp("b@example.com");
    auto user = embedded->ReloadUser(token);
    // The function may raise the balance to 50, while the same user writing the same field
    // directly is refused.
    embedded->CallFunction(token, "asia-east2", "v1_submitPoint", Value(ValueMap{{"type", Value("register")}, {"reference", Value("")}}));
    EXPECT_EQ(CodeOf<FirestoreError>([&] {
                  embedded->SetDocument(token, "users/" + user.uid, {{"point", Value(999)}}, SetOptions::MergeAll);
              }),
              7);
    EXPECT_EQ(embedded->GetDocument(token, "users/" + user.uid).Get("point"), Value(50));
}

// The credit reads the session inside its own transaction; the one just used must still be
// looked up afresh, so an ended session is refused on its very next call and nothing is written.
TEST_F(EmbeddedBackendTest, AnEndedSessionIsRefusedAtOnceByTheFunctions) {
    std::string token = SignUp("e@example.com");
    std::string other = SignUp("f@example.com");
    const std::string uid = embedded->ReloadUser(token).uid;
    const Value credit(ValueMap{{"type", Value("register")}, {"reference", Value("")}});
    // Makes this session the one just used, the situation in which a remembered lookup could
    // outlive the sign-out.
    embedded->CallFunction(token, "asia-east2", "v1_submitPoint", credit);
    const Value balance = embedded->GetDocument(token, "users/" + uid).Get("point");
    embedded->SignOut(token);
    for (const char* name : {"v1_submitPoint", "v1_rewardRedeem"}) {
        EXPECT_EQ(CodeOf<FunctionsError>([&] { embedded->CallFunction(token, "asia-east2", name, credit); }), 16) << name;
    }
    // Read through Store(), since the ended session can no longer read the document itself.
    EXPECT_EQ(embedded->Store().Get("users/" + uid).Get("point"), balance);
    // The other account's session still works, and does not revive the first.
    EXPECT_NO_THROW(embedded->CallFunction(other, "asia-east2", "v1_submitPoint", credit));
    EXPECT_EQ(CodeOf<FunctionsError>([&] { embedded->CallFunction(token, "asia-east2", "v1_submitPoint", credit); }), 16);
}

TEST_F(EmbeddedBackendTest, SessionIsKeptAcrossRunsUntilSignOutOrDeletion) {
    std::string token = SignUp("c@example.com");
    struct stat info {};
    ASSERT_EQ(::stat((folder / EmbeddedBackend::SESSION_FILE).c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((folder / EmbeddedBackend::DATABASE_FILE).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Open();
    auto restored = embedded->RestoreSession();
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->token, token);
    embedded->SignOut(token);
    EXPECT_FALSE(embedded->RestoreSession().has_value());
    // Signing out ends the token in the backend too; deleting only the session file would leave it
    // usable.
    EXPECT_EQ(CodeOf<platform::backend::AuthError>([&] { embedded->ReloadUser(token); }), 8);

    auto again = embedded->SignInWithEmailAndPassword("c@example.com", "pass1234");
    // Deletion has to clear three things, checked after a restart: the kept session, the hold on
    // the address and the password sign-in.
    embedded->CallFunction(again.token, "asia-east2", "v1_deleteUserFunction", Value());
    Open();
    EXPECT_FALSE(embedded->RestoreSession().has_value());
    EXPECT_FALSE(embedded->EmailInUse("c@example.com"));
    EXPECT_EQ(CodeOf<platform::backend::AuthError>([&] { embedded->SignInWithEmailAndPassword("c@example.com", "pass1234"); }), 14);
}

TEST_F(EmbeddedBackendTest, SigningOutAnOlderSessionKeepsTheNewerPersistedOne) {
    std::string older = SignUp("older@example.com");
    std::string newer = SignUp("newer@example.com");
    // One session is kept on disk, the latest. Ending another must compare tokens before removing
    // the file, or the newer user would be signed out at the next start.
    embedded->SignOut(older);
    embedded->SignOut("");   // nobody signed in
    auto restored = embedded->RestoreSession();
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->token, newer);

    embedded->SignOut(newer);
    EXPECT_FALSE(embedded->RestoreSession().has_value());
    EXPECT_FALSE(fs::exists(folder / EmbeddedBackend::SESSION_FILE));
}

TEST_F(EmbeddedBackendTest, SetWithMergeMergesNestedMapsAndTheRulesJudgeTheMergedDocument) {
    std::string token = SignUp("nested@example.com");
    std::string path = "users/" + embedded->ReloadUser(token).uid;
    embedded->SetDocument(token, path, {{"settings", ValueMap{{"sound", true}, {"music", true}}}}, SetOptions::MergeAll);
    // Names only "music". A merge that replaced the whole map would lose "sound", which the
    // expected document still holds as true.
    embedded->SetDocument(token, path, {{"settings", ValueMap{{"music", false}}}}, SetOptions::MergeAll);
    const ValueMap merged = {{"email", Value("nested@example.com")},
                             {"point", Value(0)},
                             {"settings", ValueMap{{"sound", true}, {"music", false}}}};
    EXPECT_EQ(embedded->GetDocument(token, path).Fields(), merged);

    // The kept "point" passes; a changed one inside the same merge is refused and nothing is written.
    EXPECT_EQ(CodeOf<FirestoreError>([&] {
                  embedded->SetDocument(token, path, {{"settings", ValueMap{{"sound", false}}}, {"point", Value(5)}},
                                        SetOptions::MergeAll);
              }),
              7);
    EXPECT_EQ(embedded->GetDocument(token, path).Fields(), merged);
}

TEST_F(EmbeddedBackendTest, DataNestedTooDeeplyIsRefusedAndAStoredOneReadsAsUnreadable) {
    std::string token = SignUp("deep@example.com");
    const std::string path = "users/" + embedded->ReloadUser(token).uid;
    Value deep(1);
    // Each round wraps the value so far in one more map, giving 35,000 levels around the 1.
    for (int i = 0; i < 35000; ++i) deep = Value(ValueMap{{"k", deep}});

    // Every call here takes a value from outside by its own route, so each is tried: set, update,
    // add and a function's argument. All answer 3, and the email read afterwards shows the
    // document intact.
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->SetDocument(token, path, {{"nickName", deep}}, SetOptions::MergeAll); }), 3);
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->UpdateDocument(token, path, {{"nickName", deep}}); }), 3);
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->AddDocument(token, path + "/diaryList", {{"note", deep}}); }), 3);
    EXPECT_EQ(CodeOf<FunctionsError>([&] {
                  embedded->CallFunction(token, "asia-east2", "v1_submitPoint", Value(ValueMap{{"type", deep}}));
              }),
              3);
    EXPECT_EQ(embedded->GetDocument(token, path).Get("email"), Value("deep@example.com"));

    // A record nested 50,000 levels deep already in the file fails its reads, logged.
    std::string text = R"({"email":{"t":"str","v":"deep@example.com"},"nickName":)";
    // Written as text because the calls above refuse such depth: 50,000 opened arrays, one null
    // inside, then as many closings, so the JSON is well formed and only its depth is at fault.
    for (int i = 0; i < 50000; ++i) text += R"({"t":"arr","v":[)";
    text += R"({"t":"null"})";
    for (int i = 0; i < 50000; ++i) text += "]}";
    text += "}";
    // Goes straight to the table, past the rules and the depth check. Execute returns the rows
    // changed, and 1 proves that the path matched.
    auto update = embedded->GetDatabase().Prepare("UPDATE documents SET fields = ?1 WHERE path = ?2");
    update.Bind(1, text).Bind(2, path);
    ASSERT_EQ(update.Execute(), 1);
    LogCapture log;
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->GetDocument(token, path); }), 15);
    // Adding a listener also reads the document, so it throws at once instead of waiting on a
    // record it cannot deliver. Each of the two failed reads logs its own line.
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->AddDocumentListener(token, path, [](const auto&) {}); }), 15);
    EXPECT_EQ(log.Count(platform::runtime::LogLevel::Error, path + " is unreadable"), 2);
}

TEST_F(EmbeddedBackendTest, ATruncatedSigningKeyIsLoggedAndMadeAnew) {
    const fs::path key = folder / EmbeddedBackend::SOCIAL_FOLDER /
                         (std::string(platform::social::LocalFacebookProvider::KEY_NAME) + ".key");
    ASSERT_TRUE(fs::exists(key));
    // Leaves 5 bytes of a key that must be 32, as an interrupted write might.
    fs::resize_file(key, 5);
    LogCapture log;
    ASSERT_NO_THROW(Open());
    EXPECT_EQ(log.Count(platform::runtime::LogLevel::Error, key.string()), 1);
    EXPECT_EQ(fs::file_size(key), 32u);
    // Created after the restart, so it signs with the new key. The backend accepting its token
    // shows that both read the same file.
    platform::social::LocalFacebookProvider facebook(folder / EmbeddedBackend::SOCIAL_FOLDER);
    auto login = facebook.Login({"fb@example.com", "ฟ้า", "ใส"}, {"email"});
    EXPECT_EQ(embedded->SignInWithFacebookToken(login.accessToken).user.email, "fb@example.com");
}

TEST_F(EmbeddedBackendTest, EveryFolderOfTheBackendIsTheOwnersAlone) {
    auto modeOf = [](const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    };
    const fs::path app = folder / "app";   // as the app leaves its own folder
    fs::create_directories(app);
    // Set explicitly, because the mode create_directories gives depends on the umask.
    ASSERT_EQ(::chmod(app.c_str(), 0755), 0);
    const fs::path data = app / "profile" / "backend";
    const fs::path seed = fs::path(APP_SOURCE_DIR) / "assets" / "seed";
    { EmbeddedBackend fresh({data, seed, {}, {}}); }
    EXPECT_EQ(modeOf(app), 0755u) << "not the backend's to narrow";
    // "profile" did not exist, so the backend made it on the way to its data folder and it is
    // private too; "app" was there before and keeps its mode.
    for (const fs::path& made : {app / "profile", data, data / EmbeddedBackend::SOCIAL_FOLDER}) {
        EXPECT_EQ(modeOf(made), 0700u) << made;
    }
    // Its own folders made looser by someone else are narrowed at the next start.
    ASSERT_EQ(::chmod(data.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((data / EmbeddedBackend::SOCIAL_FOLDER).c_str(), 0775), 0);
    { EmbeddedBackend again({data, seed, {}, {}}); }
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(data / EmbeddedBackend::SOCIAL_FOLDER), 0700u);
}

namespace {
// A file that is not there reads as empty text, which is why the test below compares existence
// separately.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void Overwrite(const fs::path& file, std::size_t offset, std::size_t size) {
    // Opening for both reading and writing keeps the rest of the file; opening for writing alone
    // would truncate it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out << std::string(size, '\xab');
}
} // namespace

TEST_F(EmbeddedBackendTest, ADamagedOrEmptiedStoreIsRefusedAndLeftAsItIs) {
    using backend::store::DamagedStoreError;
    using Kind = DamagedStoreError::Kind;
    // The account gives the store something to lose; the last case below shows that an empty file
    // without such a past is treated differently.
    SignUp("kept@example.com");
    embedded.reset();   // closed: everything is in the main file
    const fs::path pristine = folder / "pristine";
    fs::create_directories(pristine);
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The copy lies inside the folder being walked, so it is skipped, or it would be copied
        // into itself.
        if (entry.path() != pristine) fs::copy(entry.path(), pristine / entry.path().filename(), fs::copy_options::recursive);
    }
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> damage;
        Kind kind;
    };
    // Where the folder has held data, a file of no bytes and a missing file both count as Emptied,
    // not as a first start. The other rows keep some content but break it: the start, the second
    // half, or the 8192 bytes from offset 8192 on.
    const Case cases[] = {
        {"zero bytes", [](const fs::path& file) { fs::resize_file(file, 0); }, Kind::Emptied},
        {"gone", [](const fs::path& file) { fs::remove(file); }, Kind::Emptied},
        {"damaged header", [](const fs::path& file) { Overwrite(file, 0, 16); }, Kind::Damaged},
        {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }, Kind::Damaged},
        {"overwritten pages", [](const fs::path& file) { Overwrite(file, 4096 * 2, 4096 * 2); }, Kind::Damaged},
    };
    const fs::path seed = fs::path(APP_SOURCE_DIR) / "assets" / "seed";
    for (const Case& c : cases) {
        const fs::path data = folder / c.name;
        // Each row damages its own copy, so no damage carries over to the next.
        fs::copy(pristine, data, fs::copy_options::recursive);
        const fs::path file = data / EmbeddedBackend::DATABASE_FILE;
        c.damage(file);
        // Taken after the damage and before the opening, to show later that the refusal neither
        // created, removed nor rewrote the file.
        const bool existed = fs::exists(file);
        const std::string before = Bytes(file);
        try {
            EmbeddedBackend refused({data, seed, {}, {}});
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << c.name << ": opened";
        } catch (const DamagedStoreError& error) {
            EXPECT_EQ(error.GetKind(), c.kind) << c.name;
            EXPECT_EQ(error.File(), file) << c.name;
            // The message must lead the reader on: "recover" for a damaged file, "holds-data" for
            // an emptied one.
            const std::string hint = c.kind == Kind::Damaged ? "recover" : "holds-data";
            EXPECT_NE(std::string(error.what()).find(hint), std::string::npos) << c.name << ": " << error.what();
        }
        EXPECT_EQ(fs::exists(file), existed) << c.name;
        EXPECT_EQ(Bytes(file), before) << c.name << ": written over";
    }

    // Empty without having held data: a first start that was cut short, opened as a new store.
    const fs::path cutShort = folder / "cut short";
    fs::create_directories(cutShort);
    // Opening and closing the stream is enough to create the file with no bytes in it.
    std::ofstream(cutShort / EmbeddedBackend::DATABASE_FILE).close();
    EXPECT_NO_THROW(EmbeddedBackend({cutShort, seed, {}, {}}));
}

TEST_F(EmbeddedBackendTest, NoPasswordAnywhereInTheDataFolder) {
    // The password is a text that nothing else would write, so a single hit in the files means it
    // was stored.
    SignUp("d@example.com", "Unmistakable-Secret-9");
    embedded->SignInWithEmailAndPassword("d@example.com", "Unmistakable-Secret-9");
    std::string all;
    // Walks the subfolders too, and while the backend is still open, so files that exist only
    // during a run are searched as well.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Proves that the search reads the account's data; without it the next check could pass on
    // files that hold nothing.
    EXPECT_NE(all.find("d@example.com"), std::string::npos);
    EXPECT_EQ(all.find("Unmistakable-Secret-9"), std::string::npos);
}

TEST_F(EmbeddedBackendTest, FacebookTokensAreCheckedByTheBackend) {
    platform::social::LocalFacebookProvider facebook(folder / EmbeddedBackend::SOCIAL_FOLDER);
    auto login = facebook.Login({"fb@example.com", "ฟ้า", "ใส"}, {"email"});
    EXPECT_EQ(embedded->SignInWithFacebookToken(login.accessToken).user.email, "fb@example.com");
    // The user id comes from the same login but is no signed token, so it does not pass for one.
    EXPECT_EQ(CodeOf<platform::backend::AuthError>([&] { embedded->SignInWithFacebookToken(login.userId); }), 2);
}

TEST_F(EmbeddedBackendTest, RemoteConfigOverrideAndActivatedValues) {
    EXPECT_EQ(embedded->FetchRemoteConfig().at("is_server_maintenance"), "false");
    std::ofstream(folder / "remote_config_override.json") << R"({"is_server_maintenance": "true"})";
    // The override is read at each fetch: written after the first one, it takes effect here
    // without a restart.
    auto fetched = embedded->FetchRemoteConfig();
    EXPECT_EQ(fetched.at("is_server_maintenance"), "true");
    embedded->StoreActivatedRemoteConfig(fetched);
    Open();
    // Fetching alone does not keep the values; storing them as activated does, and after the
    // restart they are loaded without a new fetch.
    EXPECT_EQ(embedded->LoadActivatedRemoteConfig(), fetched);
}

TEST_F(EmbeddedBackendTest, CollectionFaultsReachDocumentCalls) {
    std::string token = SignUp("e@example.com");
    // The fault is bound to the collection's name. It hits a query over "rewards" and a single
    // document in it alike, while "balances" still answers 0, and ClearAll brings the query back.
    embedded->Faults().Set("rewards", {std::chrono::milliseconds(0), 14, "injected"});
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->RunQuery(token, QuerySpec{"rewards", {}}); }), 14);
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->GetDocument(token, "rewards/reward_notebook"); }), 14);
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->GetDocument(token, "balances/point"); }), 0);
    embedded->Faults().ClearAll();
    EXPECT_EQ(CodeOf<FirestoreError>([&] { embedded->RunQuery(token, QuerySpec{"rewards", {}}); }), 0);
}

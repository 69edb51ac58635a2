// "v1_submitPoint" (check inside one BEGIN IMMEDIATE transaction, then counter upsert, history
// add and balance merge) against raw SQLite writing the same three rows of the same sizes in one
// transaction with the same durability (WAL, synchronous=FULL).
#include "backend/EmbeddedBackend.h"
#include "platform/backend/Value.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>

using platform::backend::SetOptions;
using platform::backend::Value;
using platform::backend::ValueMap;

namespace {

std::filesystem::path FreshFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("bench-submit-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

void SubmitPoint(benchmark::State& state) {
    auto folder = FreshFolder();
    {
        backend::EmbeddedBackend embedded({folder, std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "seed", {}, {}});
        auto session = embedded.CreateUserWithEmailAndPassword("bench@example.com", "pass1234");
        embedded.SetDocument(session.token, "users/" + session.user.uid, {{"point", Value(0)}}, SetOptions::MergeAll);
        // A kind without a record to check and a cap no run reaches, so each call credits and writes.
        embedded.Store().Merge("balances/point", {{"botQuizChat", Value(ValueMap{{"title", Value("เล่นสถานการณ์จำลองตามคำชวน")},
                                                                                  {"point", Value(2)},
                                                                                  {"count", Value(std::int64_t(1) << 62)},
                                                                                  {"type", Value("everyTime")}})}});
        Value request(ValueMap{{"type", Value("botQuizChat")}, {"reference", Value("")}});
        for (auto _ : state) {
            auto result = embedded.CallFunction(session.token, "asia-east2", "v1_submitPoint", request);
            benchmark::DoNotOptimize(result);
        }
    }
    std::filesystem::remove_all(folder);
}

// state.range(0): 1 when the table also has the store's index by collection, which each write
// keeps up to date as the store's does; state.range(1): 1 when each history row gets a random id
// of 20 letters and digits as the store's do (0: ids in order, each row appended at the end).
void RawInsertSameRows(benchmark::State& state) {
    auto folder = FreshFolder();
    sqlite3* db = nullptr;
    sqlite3_open((folder / "raw.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE documents(path TEXT PRIMARY KEY NOT NULL, collection TEXT NOT NULL, id TEXT NOT NULL,"
                 " fields TEXT NOT NULL, create_time INTEGER NOT NULL, update_time INTEGER NOT NULL) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    if (state.range(0)) {
        sqlite3_exec(db, "CREATE INDEX documents_by_collection ON documents(collection, id);", nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO documents VALUES (?1, ?2, ?3, ?4, ?5, ?5) "
                       "ON CONFLICT(path) DO UPDATE SET fields = excluded.fields, update_time = excluded.update_time",
                       -1, &upsert, nullptr);
    // The three documents a credit writes, at their typed-JSON sizes.
    const std::string uid = "Xb3kP9qLm2Rt7Vw1Yz0A";
    const ValueMap counter{{"lastTimestamp", Value(platform::backend::Timestamp::Now())}, {"title", Value("เล่นสถานการณ์จำลองตามคำชวน")},
                           {"reference", Value("")}, {"count", Value(12)}, {"rewardPointType", Value("botQuizChat")}};
    const ValueMap history{{"createTimestamp", Value(platform::backend::Timestamp::Now())}, {"title", Value("เล่นสถานการณ์จำลองตามคำชวน")},
                           {"point", Value(2)}, {"rewardPointType", Value("botQuizChat")}};
    const ValueMap user{{"point", Value(24)}};
    const std::string counterJson = Value::EncodeFields(counter), historyJson = Value::EncodeFields(history),
                      userJson = Value::EncodeFields(user);
    auto write = [&](const std::string& path, const std::string& collection, const std::string& id, const std::string& json,
                     std::int64_t time) {
        sqlite3_bind_text(upsert, 1, path.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 2, collection.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 3, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 4, json.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(upsert, 5, time);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    };
    std::mt19937_64 random(7);
    const char* const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::int64_t i = 0;
    for (auto _ : state) {
        ++i;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        write("users/" + uid + "/userRewardPoints/botQuizChat", "users/" + uid + "/userRewardPoints", "botQuizChat", counterJson, i);
        std::string historyId = "h" + std::to_string(i) + "aaaaaaaaaaaaaaaaaaa";
        if (state.range(1)) {
            for (int c = 0; c < 20; ++c) historyId[static_cast<size_t>(c)] = ALPHABET[random() % 62];
        }
        write("users/" + uid + "/userHistoryPoints/" + historyId.substr(0, 20), "users/" + uid + "/userHistoryPoints",
              historyId.substr(0, 20), historyJson, i);
        write("users/" + uid, "users", uid, userJson, i);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(SubmitPoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawInsertSameRows)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

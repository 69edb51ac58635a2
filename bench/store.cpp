// Document store against raw SQLite doing the same work with the same durability
// (WAL, synchronous=FULL, one transaction per write), on the same kind of file.
#include "backend/store/Database.h"
#include "backend/store/DocumentStore.h"
#include "platform/backend/Value.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>

using backend::store::Database;
using backend::store::DocumentStore;
using platform::backend::Timestamp;
using platform::backend::Value;
using platform::backend::ValueArray;
using platform::backend::ValueMap;

namespace {

// Size of the set of paths that PathOf cycles through. The read benchmarks store exactly this many
// first, so each path they ask for exists.
constexpr int DOCUMENTS = 1000;

// Each call makes a folder of its own with a random number in its name, so a benchmark starts from
// an empty database and the files SQLite puts beside it stay together.
std::filesystem::path FreshFile(const char* name) {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("bench-store-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Deletes the whole parent folder, so pass only paths made by FreshFile. That takes the WAL files
// along, and the error code keeps a failed cleanup from throwing.
void Remove(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
}

// A diary entry's worth of fields.
ValueMap Diary(int i) {
    // Only the time depends on i, one microsecond later per entry; the other fields stay the same,
    // which keeps the written size steady.
    return {{"uid", "Xb3kP9qLm2Rt7Vw1Yz0A"},
            {"createTime", Timestamp::FromMicros(1'700'000'000'000'000 + i)},
            {"emote", "Happy"},
            {"reason", "ครอบครัว"},
            {"note", "วันนี้เป็นวันที่ดีมาก ได้ไปเที่ยวกับเพื่อน"},
            {"saveTutorial", ValueArray{0, 1, 2}}};
}

// Wraps at DOCUMENTS: 999 gives doc999 and 1000 gives doc0 again. Write loops longer than that go
// on to replace documents instead of adding them.
std::string PathOf(int i) { return "users/Xb3kP9qLm2Rt7Vw1Yz0A/diaryList/doc" + std::to_string(i % DOCUMENTS); }

// The baseline: one connection with both statements prepared once and reused, so parsing SQL is
// not part of an insert or select.
struct Raw {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;

    explicit Raw(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db);
        // With WAL and synchronous=FULL, SQLite syncs the log at each commit, and that cost has to
        // be the same on both sides for the comparison to hold.
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;"
                     "CREATE TABLE IF NOT EXISTS documents(path TEXT PRIMARY KEY NOT NULL, collection TEXT NOT NULL,"
                     " id TEXT NOT NULL, fields TEXT NOT NULL, create_time INTEGER NOT NULL, update_time INTEGER NOT NULL)"
                     " WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
        // ?5 fills both time columns, so replacing a row also resets its create time.
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO documents VALUES(?1, ?2, ?3, ?4, ?5, ?5)", -1, &insert, nullptr);
        sqlite3_prepare_v2(db, "SELECT fields, create_time, update_time FROM documents WHERE path = ?1", -1, &select, nullptr);
    }
    ~Raw() {
        // The statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        sqlite3_finalize(insert);
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
    // Writes one row in a transaction of its own. The path must contain a slash, since the last
    // one splits it: "users/u1" gives the collection "users" and the id "u1".
    void Insert(const std::string& path, const std::string& fields, std::int64_t now) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(insert, 1, path.data(), int(path.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, path.data(), int(path.rfind('/')), SQLITE_TRANSIENT);
        // The id runs to the end of the path, so -1 lets SQLite stop at the string's terminating
        // zero.
        sqlite3_bind_text(insert, 3, path.data() + path.rfind('/') + 1, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, fields.data(), int(fields.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 5, now);
        sqlite3_step(insert);
        // A statement that has been stepped must be reset before the next call can bind new values
        // to it.
        sqlite3_reset(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Returns the size of the stored fields in bytes, or 0 when the path has no row. The text is
    // not decoded; BM_DecodeFields times that step separately.
    std::size_t Select(const std::string& path) {
        sqlite3_bind_text(select, 1, path.data(), int(path.size()), SQLITE_TRANSIENT);
        std::size_t size = 0;
        // The column is valid only while the statement stands on the row, so its size is taken
        // before the reset.
        if (sqlite3_step(select) == SQLITE_ROW) size = std::size_t(sqlite3_column_bytes(select, 0));
        sqlite3_reset(select);
        return size;
    }
};

// The inner block closes the store and then the database before Remove deletes their folder; the
// other benchmarks on files do the same.
void BM_DocumentSet(benchmark::State& state) {
    auto file = FreshFile("store.db");
    {
        Database db(file);
        DocumentStore store(db);
        int i = 0;
        for (auto _ : state) store.Set(PathOf(i), Diary(i)), ++i;
    }
    Remove(file);
}
BENCHMARK(BM_DocumentSet);

void BM_RawInsert(benchmark::State& state) {
    auto file = FreshFile("raw.db");
    {
        Raw raw(file);
        int i = 0;
        for (auto _ : state) {
            // Encoding is inside the loop on purpose, because a document has to be turned into
            // text on either side.
            raw.Insert(PathOf(i), Value::EncodeFields(Diary(i)), i);   // the same bytes the store writes
            ++i;
        }
    }
    Remove(file);
}
BENCHMARK(BM_RawInsert);

void BM_DocumentGet(benchmark::State& state) {
    auto file = FreshFile("store.db");
    {
        Database db(file);
        DocumentStore store(db);
        // Filled before the timing starts, so the loop measures reads of documents that exist.
        for (int i = 0; i < DOCUMENTS; ++i) store.Set(PathOf(i), Diary(i));
        int i = 0;
        for (auto _ : state) benchmark::DoNotOptimize(store.Get(PathOf(i++)));
    }
    Remove(file);
}
BENCHMARK(BM_DocumentGet);

void BM_RawSelect(benchmark::State& state) {
    auto file = FreshFile("raw.db");
    {
        Raw raw(file);
        for (int i = 0; i < DOCUMENTS; ++i) raw.Insert(PathOf(i), Value::EncodeFields(Diary(i)), i);
        int i = 0;
        for (auto _ : state) benchmark::DoNotOptimize(raw.Select(PathOf(i++)));
    }
    Remove(file);
}
BENCHMARK(BM_RawSelect);

// The typed-JSON decode of one document's fields, alone.
void BM_DecodeFields(benchmark::State& state) {
    std::string text = Value::EncodeFields(Diary(1));
    for (auto _ : state) benchmark::DoNotOptimize(Value::DecodeFields(text));
}
BENCHMARK(BM_DecodeFields);

// One committed write of a document that N listeners watch.
void BM_ListenerFanOut(benchmark::State& state) {
    auto file = FreshFile("store.db");
    {
        Database db(file);
        DocumentStore store(db);
        std::int64_t delivered = 0;
        for (int n = 0; n < state.range(0); ++n) {
            // Adding up field counts gives each listener a small visible result, which
            // DoNotOptimize then keeps alive.
            store.AddListener("users/u1", [&](const platform::backend::DocumentSnapshot& s) {
                delivered += static_cast<std::int64_t>(s.Fields().size());
            });
        }
        int i = 0;
        // The number differs on every write, so each merge really changes the document.
        for (auto _ : state) store.Merge("users/u1", {{"point", i++}});
        benchmark::DoNotOptimize(delivered);
        // Counts one delivery per listener and write, divided by the elapsed time: 1000 writes
        // with 100 listeners are 100000 deliveries. It is worked out from the iterations, not from
        // what the listeners added up.
        state.counters["deliveries/s"] = benchmark::Counter(double(state.iterations() * state.range(0)),
                                                             benchmark::Counter::kIsRate);
    }
    Remove(file);
}
BENCHMARK(BM_ListenerFanOut)->Arg(1)->Arg(10)->Arg(100);

// The counterpart of BM_ListenerFanOut without listeners: the same path and the same single field,
// so from the second iteration on it replaces one row.
void BM_RawInsertSmall(benchmark::State& state) {
    auto file = FreshFile("raw.db");
    {
        Raw raw(file);
        int i = 0;
        for (auto _ : state) raw.Insert("users/u1", Value::EncodeFields({{"point", i}}), i), ++i;
    }
    Remove(file);
}
BENCHMARK(BM_RawInsertSmall);

} // namespace

/*
 * Loads the JSON documents of a seed folder into the store and marks the work done with a row in
 * seed_state. SeedIfNeeded and Seed share SeedInTransaction, which first merges the parsed files
 * into one map and then writes that map and the marker together. The constructor creates the
 * marker table, so IsSeeded can query it from the start.
 */
#include "backend/config/ContentSeeder.h"

#include "backend/config/SeedJson.h"

#include <algorithm>
#include <stdexcept>

namespace backend::config {

namespace {
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS seed_state (name TEXT PRIMARY KEY, seeded_micros INTEGER NOT NULL)";
constexpr const char* CONTENT = "content";
} // namespace

ContentSeeder::ContentSeeder(store::DocumentStore& store, std::filesystem::path seedFolder)
    : store(store), seedFolder(std::move(seedFolder)) {
    store.GetDatabase().ExecuteScript(SCHEMA);
}

bool ContentSeeder::IsSeeded() {
    auto read = store.GetDatabase().Prepare("SELECT 1 FROM seed_state WHERE name = ?1");
    read.Bind(1, CONTENT);
    return read.Step();
}

// -1 means skipped. A folder without documents yields 0, which still sets the marker and counts as
// seeded.
bool ContentSeeder::SeedIfNeeded() { return SeedInTransaction(true) >= 0; }

int ContentSeeder::Seed() { return SeedInTransaction(false); }

int ContentSeeder::SeedInTransaction(bool onlyWhenUnseeded) {
    // An early look that spares later starts from reading and parsing the folder.
    if (onlyWhenUnseeded && IsSeeded()) return -1;
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(seedFolder)) throw std::runtime_error("no seed folder " + seedFolder.string());
    for (const auto& entry : std::filesystem::directory_iterator(seedFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.path().filename() != REMOTE_CONFIG_FILE) {
            files.push_back(entry.path());
        }
    }
    // directory_iterator gives no fixed order; sorting makes the result the same on every machine.
    std::sort(files.begin(), files.end());
    SeedJson::Documents documents;
    for (const auto& file : files) {
        // When two files hold the same path, the later file's document replaces the earlier one
        // whole; their fields are not merged.
        for (auto& [path, fields] : SeedJson::ReadDocuments(file)) documents[path] = std::move(fields);
    }
    return store.RunTransaction([&](store::Transaction& transaction) {
        // Checked again inside the write lock: two first starts racing seed once.
        if (onlyWhenUnseeded && IsSeeded()) return -1;
        for (const auto& [path, fields] : documents) transaction.Set(path, fields);
        store.GetDatabase()
            .Prepare("INSERT INTO seed_state(name, seeded_micros) VALUES (?1, ?2) "
                     "ON CONFLICT(name) DO UPDATE SET seeded_micros = excluded.seeded_micros")
            .Bind(1, CONTENT)
            .Bind(2, platform::backend::Timestamp::Now().Micros())
            .Execute();
        return static_cast<int>(documents.size());
    });
}

} // namespace backend::config

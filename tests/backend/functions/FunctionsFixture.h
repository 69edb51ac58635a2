/*
 * Builds the whole backend for one test and gives the tests short ways to drive and inspect it.
 * The database comes first and the store, auth service and outbox work on it; the callable
 * functions sit on top and reach all three through their environment. Tests move the clock with
 * SetNow, go in through Call, turn refusals into numbers with CodeOf and compare full database
 * states with DumpAll.
 */
#pragma once

#include "backend/auth/AuthService.h"
#include "backend/config/SeedJson.h"
#include "backend/functions/CallableFunctions.h"
#include "backend/functions/Outbox.h"
#include "backend/store/Database.h"
#include "backend/store/DocumentStore.h"
#include "platform/backend/FunctionsError.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// A backend on a temp folder with a settable clock in UTC+7 and one signed-up user "u1".
class FunctionsFixture : public ::testing::Test {
protected:
    using Value = platform::backend::Value;
    using ValueMap = platform::backend::ValueMap;
    using Timestamp = platform::backend::Timestamp;

    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/functions-test-XXXXXX";
        folder = ::mkdtemp(pattern);
        database = std::make_unique<backend::store::Database>(folder / "backend.sqlite");
        store = std::make_unique<backend::store::DocumentStore>(*database);
        // The service gets a function and not a moment, so a later SetNow is seen by services that
        // already exist.
        auth = std::make_unique<backend::auth::AuthService>(*database, folder / "social", [this] { return Now(); });
        outbox = std::make_unique<backend::functions::Outbox>(*database);
        functions = std::make_unique<backend::functions::CallableFunctions>(backend::functions::FunctionEnvironment{
            *store, *auth, *outbox, backend::functions::LocalCalendar([](Timestamp) { return 7 * 3600; }),
            [this] { return Now(); }});
        SetNow("2024-05-15T10:00:00+07:00");   // a Wednesday
        store->Set("users/u1", {{"email", Value("u1@example.com")}, {"point", Value(0)}});
    }
    void TearDown() override {
        // Takes the parts down in reverse order of construction, since each rests on those made
        // before it, and lets go of the database before its folder is deleted.
        functions.reset();
        outbox.reset();
        auth.reset();
        store.reset();
        database.reset();
        std::filesystem::remove_all(folder);
    }

    Timestamp Now() const { return Timestamp::FromMicros(now.load()); }
    void SetNow(const std::string& local) { now = backend::config::SeedJson::ParseTimestamp(local).Micros(); }
    static Timestamp At(const std::string& local) { return backend::config::SeedJson::ParseTimestamp(local); }

    // An empty uid stands for a call without a signed-in user and is passed on as nullopt.
    Value Call(const std::string& uid, const std::string& name, ValueMap data) {
        return functions->Call(uid.empty() ? std::nullopt : std::optional<std::string>(uid), name, Value(std::move(data)));
    }
    // The gRPC code a call fails with; 0 when it succeeds.
    int CodeOf(const std::function<void()>& action) {
        // Just FunctionsError is turned into a number; another exception type passes through and
        // fails the test instead of looking like a refusal.
        try {
            action();
        } catch (const platform::backend::FunctionsError& error) {
            return error.Code();
        }
        return 0;
    }
    std::int64_t Point(const std::string& uid) { return store->Get("users/" + uid).Get("point").AsInt(); }

    // Every row of every table as text, for "nothing changed" and "nothing left" checks.
    std::string DumpAll() {
        std::string dump;
        sqlite3* db = database->Handle();
        // Held until the function returns, because the statements below use the shared connection
        // directly.
        auto lock = database->Lock();
        std::vector<std::string> tables;
        sqlite3_stmt* list = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &list, nullptr);
        while (sqlite3_step(list) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        sqlite3_finalize(list);
        for (const auto& table : tables) {
            sqlite3_stmt* rows = nullptr;
            // Sorting by the first column, with the tables sorted by name, keeps the text stable,
            // so two dumps can be compared as strings.
            std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY 1";
            sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                dump += table + ":";
                for (int i = 0; i < sqlite3_column_count(rows); ++i) {
                    const unsigned char* text = sqlite3_column_text(rows, i);
                    // SQLite returns a null pointer for a NULL column, and building a std::string
                    // from that would be undefined.
                    dump += std::string("|") + (text ? reinterpret_cast<const char*>(text) : "NULL");
                }
                dump += "\n";
            }
            sqlite3_finalize(rows);
        }
        return dump;
    }

    std::filesystem::path folder;
    // Microseconds since the epoch; atomic because calls made from several threads read the clock.
    std::atomic<std::int64_t> now{0};
    std::unique_ptr<backend::store::Database> database;
    std::unique_ptr<backend::store::DocumentStore> store;
    std::unique_ptr<backend::auth::AuthService> auth;
    std::unique_ptr<backend::functions::Outbox> outbox;
    std::unique_ptr<backend::functions::CallableFunctions> functions;
};

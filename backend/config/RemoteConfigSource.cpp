/*
 * Reads configuration values from two JSON files and keeps a separate set of activated values in a
 * table. Fetch reads both files anew on each call and does not touch the table; the caller decides
 * when a set becomes active by passing it to StoreActivated, and LoadActivated reads it back.
 */
#include "backend/config/RemoteConfigSource.h"

#include "platform/backend/RemoteConfigError.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace backend::config {

using platform::backend::RemoteConfigError;

namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS remote_config_activated (key TEXT PRIMARY KEY, value TEXT NOT NULL)";

// Adds the file's values to those already in values, replacing equal keys. A throw midway leaves
// the earlier keys in place, which does no harm because Fetch then drops its local map.
void ReadInto(const std::filesystem::path& file, RemoteConfigSource::ConfigValues& values) {
    std::ifstream in(file);
    if (!in) throw RemoteConfigError(RemoteConfigError::ERROR, "cannot read " + file.string());
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // next check covers it too.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw RemoteConfigError(RemoteConfigError::ERROR, "not a JSON object: " + file.string());
    for (const auto& [key, value] : json.items()) {
        // The number 1.50 becomes "1.5"; null, arrays and nested objects are refused.
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_boolean()) values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number()) values[key] = value.dump();
        else throw RemoteConfigError(RemoteConfigError::ERROR, "value of \"" + key + "\" is not text in " + file.string());
    }
}

} // namespace

RemoteConfigSource::RemoteConfigSource(store::Database& database, std::filesystem::path defaultsFile,
                                       std::filesystem::path overrideFile)
    : database(database), defaultsFile(std::move(defaultsFile)), overrideFile(std::move(overrideFile)) {
    database.ExecuteScript(SCHEMA);
}

RemoteConfigSource::ConfigValues RemoteConfigSource::Fetch() const {
    ConfigValues values;
    try {
        // The defaults go first so that the override's keys replace them.
        ReadInto(defaultsFile, values);
        if (std::filesystem::exists(overrideFile)) ReadInto(overrideFile, values);
    } catch (const RemoteConfigError& error) {
        platform::runtime::Log::Error(std::string("Remote config: ") + error.what());
        throw;
    }
    return values;
}

RemoteConfigSource::ConfigValues RemoteConfigSource::LoadActivated() {
    ConfigValues values;
    auto read = database.Prepare("SELECT key, value FROM remote_config_activated");
    while (read.Step()) values[read.ColumnText(0)] = read.ColumnText(1);
    return values;
}

void RemoteConfigSource::StoreActivated(const ConfigValues& values) {
    // Keys absent from values disappear, and an empty map empties the table.
    database.Transaction([&] {
        database.Prepare("DELETE FROM remote_config_activated").Execute();
        for (const auto& [key, value] : values) {
            database.Prepare("INSERT INTO remote_config_activated(key, value) VALUES (?1, ?2)").Bind(1, key).Bind(2, value).Execute();
        }
    });
}

} // namespace backend::config

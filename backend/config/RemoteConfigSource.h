#pragma once

#include "backend/store/Database.h"

#include <filesystem>
#include <map>
#include <string>

namespace backend::config {

// The server side of remote configuration. A fetch answers the defaults of
// assets/seed/remote_config.json with the operator's <data>/remote_config_override.json laid
// over them (a key in the override wins), so an operator can raise a gate without touching the
// assets. Values are text: booleans become "true"/"false", numbers their decimal text.
// Activated values are the client's, kept in table remote_config_activated across runs.
class RemoteConfigSource {
public:
    using ConfigValues = std::map<std::string, std::string>;
    static constexpr const char* OVERRIDE_FILE = "remote_config_override.json";

    RemoteConfigSource(store::Database& database, std::filesystem::path defaultsFile, std::filesystem::path overrideFile);

    // RemoteConfigError ERROR when a file is unreadable or malformed (a missing override file is
    // simply no override).
    ConfigValues Fetch() const;
    ConfigValues LoadActivated();
    // Replaces the activated set in one transaction.
    void StoreActivated(const ConfigValues& values);

private:
    store::Database& database;
    std::filesystem::path defaultsFile;
    std::filesystem::path overrideFile;
};

} // namespace backend::config

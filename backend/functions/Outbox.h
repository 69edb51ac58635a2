#pragma once

#include "backend/store/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend::functions {

// Mail the backend would send, kept in table outbox of the backend's file: nothing leaves the
// machine, and an operator reads it with backend-admin. An entry with a dedupe key is queued at
// most once. uid names the account the entry concerns, so deleting the account removes it.
class Outbox {
public:
    struct Entry {
        std::int64_t id = 0;
        std::int64_t createdMicros = 0;
        std::string kind;
        std::string recipient;
        std::string subject;
        std::string body;
        std::string uid;
    };

    explicit Outbox(store::Database& database);

    // False when an entry with the same dedupe key is already queued.
    bool Queue(const Entry& entry, const std::optional<std::string>& dedupeKey = std::nullopt);
    std::vector<Entry> List();
    int DeleteForUser(const std::string& uid);

private:
    store::Database& database;
};

} // namespace backend::functions

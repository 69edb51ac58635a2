#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace backend::store {

// Saves what can be saved of a damaged store: every row SQLite can still read (with the commits
// in its journal) goes into a fresh store with the same tables and indexes, which then takes the
// store's place; the damaged file and its journal stay beside it as <file>.damaged-<time>.
// A table is read from both ends, so one damaged stretch in it loses only the rows inside it.
// The app must not be running meanwhile.
class StoreRecovery {
public:
    struct Table {
        std::string name;
        int copied = 0;
        bool damaged = false;   // a read failed: rows past the damage are lost
        int refused = 0;        // rows the fresh store refused (they refer to a row that was lost)
    };
    struct Report {
        std::filesystem::path keptAs;   // where the damaged file now is
        std::vector<Table> tables;
    };

    // Throws DatabaseError when not even the list of tables can be read or the fresh store cannot
    // be written; the damaged file then stays where it was.
    static Report Recover(const std::filesystem::path& file);
};

} // namespace backend::store

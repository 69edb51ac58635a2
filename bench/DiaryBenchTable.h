// A local diary table in a temporary folder, filled once with the rows a benchmark reads, and
// removed with the folder at the end.
#pragma once

#include "diary/entries/Diary.h"
#include "diary/entries/DiaryTable.h"
#include "foundation/database/LocalDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct DiaryBenchTable {
    // The folder is /tmp/NAME-XXXXXX.
    DiaryBenchTable(const std::string& name, const std::vector<diary::Diary>& rows) {
        std::string pattern = "/tmp/" + name + "-XXXXXX";
        folder = ::mkdtemp(pattern.data());
        db = foundation::LocalDatabase::Open(folder / "local.db");
        table = std::make_unique<diary::DiaryTable>(*db);
        table->EnsureTable();
        db->InsertAll(rows);
    }
    ~DiaryBenchTable() {
        table.reset();
        db.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<foundation::LocalDatabase> db;
    std::unique_ptr<diary::DiaryTable> table;
};
